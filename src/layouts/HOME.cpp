// SPDX-License-Identifier: MIT
// The home screen: choice of game, the sound and music switches, how-to-play and the exit
// dialog. "_HOME" builds the same screen.
#include "frontend/home/HOME.h"
#include "AdPanels.h"
#include "FrontendScreens.h"
#include "Kit.h"
#include "ads/AdMenu.h"
#include "ads/AdsArt.h"
#include "ads/HidesMenuRect.h"
#include "audio/AudioController.h"
#include "audio/ButtonActionController.h"
#include "audio/SoundManager.h"
#include "audio/SoundMusicButtonControll.h"
#include "audio/SoundSets.h"
#include "engagement/Rate/OpenRate.h"
#include "frontend/FrontendArt.h"
#include "frontend/flow/CameraAspect.h"
#include "frontend/home/BackMain.h"
#include "frontend/home/KeptMatch.h"
#include "frontend/home/Tutorial.h"
#include "platform/art/Palette.h"
#include "platform/core/Engine.h"
#include "settings/SceneNames.h"

namespace layouts {

namespace {

using art::Palette;
using eng::GameObject;

// What each how-to-play page says under its picture.
const char* const kPageCaptions[4] = {
    "LUDO\nRoll a six to bring a token out of\nits yard, then tap a glowing token\nto move it.",
    "Land on a rival to send it back to\nits yard and roll again. Star squares\nare safe. Bring all four tokens\nhome "
    "to win.",
    "SNAKES & LADDERS\nTap the die on your turn.\nLadders lift you up,\nsnakes slide you down.",
    "Reach square 100 first. Every six\nrolls again and wins a star: spend\nyour stars in the shop on new\ncharacters "
    "and boards.",
};

// The button gets an empty caption and the card writes its own two texts. Both boxes are centred
// at x 80 and 260 wide, so they run from -50 to 210 on a card that reaches from -220 to 220, which
// leaves the left part to the card's picture.
GameObject& gameCard(GameObject& canvas, const std::string& name, const char* sprite, float y, const std::string& title,
                     const std::string& subtitle, eng::Color words, std::function<void()> onClick) {
    auto& card = kit::button(canvas, name, sprite, {0, y, 0}, {440, 190}, "", std::move(onClick));
    // The size goes by the length of the whole string, line break included: "LUDO" has 4
    // characters and gets 46, while "SNAKES &\nLADDERS" has 16 and gets 30. A new title of more
    // than 8 characters drops to the small size even if it is split over two lines.
    auto& t = kit::text(card, "Title", title, {80, 22, 0}, {260, 60}, title.size() > 8 ? 30 : 46, words);
    t.bold = true;
    auto& sub = kit::text(card, "Subtitle", subtitle, {80, -32, 0}, {260, 40}, 20, words);
    // Dark words read without a shadow; white ones keep theirs.
    t.shadow = sub.shadow = words == Palette::white;
    return card;
}

}  // namespace

// It has no parent, so x and y are world units and not canvas pixels. The caller gets the object
// back because it may need its touch area, as homeScreen does for BackMain.
GameObject& soundSwitch(float x, float y) {
    auto& sound = kit::touchSprite(nullptr, "AudioController", frontend::sprite::kSoundOn, {x, y, 0}, 5, 0);
    auto& s = sound.add<AudioController>();
    s.on = eng::Sprites::get(frontend::sprite::kSoundOn);
    s.off = eng::Sprites::get(frontend::sprite::kSoundOff);
    return sound;
}

// Returns false and creates nothing when no match is offered for the game, so a caller can call it
// without asking first. The texts are placed by shares of the height: at 400 by 72 the caption
// sits 11.5 above the middle and the details about 17 below it.
bool keptMatchButton(GameObject& canvas, const std::string& game, eng::Vec3 pos, eng::Vec2 size) {
    if (!KeptMatch::offered(game)) return false;
    auto& b = kit::button(canvas, "ContinueMatch", "ui/button_orange", pos, size, "", {});
    auto& kept = b.add<KeptMatch>();
    kept.game = game;
    auto& caption = kit::text(b, "Text", "Continue match", {0, size.y * 0.16f, 0}, {size.x, size.y * 0.5f}, 27);
    caption.bold = true;
    // Starts empty; KeptMatch holds the pointer, so the text has to live as long as the component
    // does.
    kept.details = &kit::text(b, "Details", "", {0, -size.y * 0.24f, 0}, {size.x, size.y * 0.35f}, 16);
    // The button is made without a handler because its handler needs the KeptMatch component,
    // which can only be added once the button exists.
    b.get<eng::Button>()->addListener([&kept] { kept.ContinueMatch(); });
    return true;
}

namespace {

// Builds the pages once and leaves them switched off. The picture and caption set here are those
// of the first page, matching the first entries of the pager's lists.
GameObject& tutorial(GameObject& canvas) {
    auto& root = kit::node(&canvas, "Tutorial");
    root.add<HidesMenuRect>();
    kit::dimmer(root, "Shade", 0.65f);
    kit::image(root, "Panel", frontend::sprite::kPanelTall, {0, 0, 0}, {500, 720});
    auto& heading = kit::text(root, "Heading", "HOW TO PLAY", {0, 300, 0}, {400, 60}, 36, Palette::ink);
    heading.bold = true;
    heading.shadow = false;
    auto& page = kit::image(root, "image", frontend::sprite::kPages[0], {0, 90, 0}, {420, 300});
    auto& caption = kit::text(root, "Caption", kPageCaptions[0], {0, -150, 0}, {440, 150}, 20, Palette::inkSoft);
    caption.shadow = false;

    auto& pager = root.add<Tutorial>();
    for (const char* name : frontend::sprite::kPages) pager.sprites.push_back(eng::Sprites::get(name));
    pager.image = page.get<eng::UIImage>();
    // Captions and pictures are separate lists in the same page order, so a new page needs an
    // entry in both, and the caption array's fixed size of 4 has to grow with it.
    pager.captions.assign(std::begin(kPageCaptions), std::end(kPageCaptions));
    pager.caption = &caption;

    // Centres the row of dots for whatever number of pages there is, 26 pixels apart. With four
    // pages the middle is at 1.5, so the dots stand at -39, -13, 13 and 39.
    const float pages = float(pager.sprites.size());
    for (size_t d = 0; d < pager.sprites.size(); ++d) {
        auto& dot = kit::image(root, "Dot" + std::to_string(d + 1), "ui/circle_white",
                               {(float(d) - (pages - 1) / 2) * 26, -280, 0}, {11, 11});
        dot.get<eng::UIImage>()->raycastTarget = false;
        pager.dots.push_back(dot.get<eng::UIImage>());
    }
    kit::button(root, "Back", "ui/arrow_left", {-150, -280, 0}, {90, 90}, "", [&pager] { pager.Back(); });
    kit::button(root, "Next", "ui/arrow_right", {150, -280, 0}, {90, 90}, "", [&pager] { pager.Next(); });
    kit::button(root, "CloseTutorial", "ui/icon_close", {210, 320, 0}, {76, 76}, "",
                [&root] { root.setActive(false); });
    root.setActive(false);
    return root;
}

// Only builds the dialog, hidden; both answers go to the HOME component, which must therefore
// exist before this call and outlive the buttons.
GameObject& exitDialog(GameObject& canvas, HOME& home) {
    auto& root = kit::node(&canvas, "UIExitApp");
    kit::dimmer(root, "Shade", 0.6f);
    kit::image(root, "Panel", frontend::sprite::kPanel, {0, 0, 0}, {460, 340});
    auto& q = kit::text(root, "Question", "Leave the game?", {0, 80, 0}, {400, 60}, 36, Palette::ink);
    q.bold = true;
    q.shadow = false;
    kit::text(root, "Hint", "Your stars and shop items are saved.", {0, 25, 0}, {400, 40}, 20, Palette::inkSoft)
        .shadow = false;
    kit::button(root, "CloseApp", "ui/button_red", {-100, -80, 0}, {170, 80}, "YES", [&home] { home.CloseApp(); });
    kit::button(root, "CloseMenu", "ui/button_green", {100, -80, 0}, {170, 80}, "NO", [&home] { home.CloseMenu(); });
    root.setActive(false);
    return root;
}

}  // namespace

void homeScreen() {
    auto& cam = kit::camera(Palette::backdropBottom);
    cam.add<CameraAspect>();
    audio::addSingletons();
    audio::addLudoSoundSet();
    kit::sprite(nullptr, "Background", frontend::sprite::kHomeBackground, {0, 0, 0}, -100, 6.25f);

    // The component comes before the canvas because the button handlers below capture it by
    // reference. The panels it shows are assigned to it further down, once they are built.
    auto& root = eng::engine().create(HOME::kClassName);
    auto& home = root.add<HOME>();

    auto& canvas = kit::canvas("Canvas");
    // The menu banner's rectangle takes the top 250 pixels: the title and the cards sit below it.
    kit::image(canvas, "Ribbon", frontend::sprite::kRibbon, {0, 118, 0}, {384, 120});
    auto& title = kit::text(canvas, "Title", "Ludo & Snakes", {0, 128, 0}, {340, 64}, 34, Palette::ink);
    title.shadow = false;
    title.bold = true;

    // A match kept to continue takes a row under the cards, which close up a little above it.
    const bool kept = KeptMatch::offered("").has_value();
    // The scale and the card positions belong together. At 0.84 a card is about 160 high and the
    // centres are 170 apart, leaving some 10 pixels between them; at 0.74 it is about 141 high
    // with centres 146 apart, leaving about 5.
    const float scale = kept ? 0.74f : 0.84f;
    for (GameObject* card :
         {&gameCard(canvas, "MENU_Ludo", frontend::sprite::kCardLudo, kept ? -14 : -30, "LUDO", "2 to 4 players",
                    Palette::white, [&home] { home.MENU_Ludo(); }),
          &gameCard(canvas, "MENU_Snake", frontend::sprite::kCardSnake, kept ? -160 : -200, "SNAKES &\nLADDERS",
                    "1 to 8 players", art::darken(Palette::ink, 0.5f), [&home] { home.MENU_Snake(); })})
        card->localScale = {scale, scale, 1};
    // The result can be dropped: the function makes the same check as the one behind "kept", so
    // the row appears exactly when the cards have closed up.
    keptMatchButton(canvas, "", {0, -258, 0}, {400, 72});

    kit::button(canvas, "ExitApp", "ui/icon_exit", {-215, 385, 0}, {76, 76}, "", [&home] { home.ExitApp(); });
    // Click is a static pointer that may be null; the tap then does nothing.
    kit::button(canvas, "HowToPlay", frontend::sprite::kHelpButton, {-168, -348, 0}, {90, 90}, "", [] {
        if (ButtonActionController::Click) ButtonActionController::Click->HowToPlay();
    });
    kit::button(canvas, "ShowPrivacyUI", ads::sprite::kPrivacyButton, {-56, -348, 0}, {90, 90}, "",
                [&home] { home.ShowPrivacyUI(); });
    kit::button(canvas, scene::MatchStats, "ui/crown", {56, -348, 0}, {90, 90}, "",
                [] { eng::engine().loadScene(scene::MatchStats); });
    // Made with no handler for the same reason as the continue button: the switch is added to the
    // button first, then the listener that calls it.
    auto& music = kit::button(canvas, "BMusic", "ui/icon_music_on", {168, -348, 0}, {90, 90}, "", nullptr);
    auto& musicSwitch = music.add<SoundMusicButtonControll>();
    musicSwitch.Music = music.get<eng::UIImage>();
    music.get<eng::Button>()->addListener([&musicSwitch] { musicSwitch.BMusic(); });
    // Each label repeats its button's x by hand, so a button that moves needs its label moved too.
    kit::text(canvas, "HowToPlayLabel", "How to play", {-168, -408, 0}, {120, 30}, 18, Palette::white);
    kit::text(canvas, "PrivacyLabel", "Privacy", {-56, -408, 0}, {120, 30}, 18, Palette::white);
    kit::text(canvas, "MatchStatsLabel", "Statistics", {56, -408, 0}, {120, 30}, 18, Palette::white);
    kit::text(canvas, "MusicLabel", "Music", {168, -408, 0}, {120, 30}, 18, Palette::white);

    // The global sound switch is a sprite button in the world, top right; the store's rate
    // button under it, right of the menu's rectangle ad.
    auto& sound = soundSwitch(2.55f, 4.45f);
    kit::touchSprite(nullptr, "OpenRate", frontend::sprite::kRate, {2.55f, 3.35f, 0}, 5, 0)
        .add<OpenRate>()
        .gameObject()
        .localScale = OpenRate::kReleased;

    tutorial(canvas);
    home.UIExitApp = &exitDialog(canvas, home);
    // The handlers are passed in the order accept, cancel, privacy link. They read home only when
    // pressed, so it does not matter that UIPrivacy is still being assigned here.
    home.UIPrivacy =
        &consentPanel([&home] { home.UserAccept(); }, [&home] { home.UserCancel(); }, [&home] { home.PrivacyLink(); });
    root.add<AdMenu>();

    // Comes last because it copies the exit dialog's pointer out of home and takes the sound
    // switch's touch area; set up before those exist, it would hold an unset dialog.
    auto& back = root.add<BackMain>();
    back.exitMenu = home.UIExitApp;
    back.cols = {sound.get<eng::TouchArea>()};
}

// Below this line a plain HOME in this namespace means the function and hides the class, so code
// that needs the type belongs above it.
void HOME() { homeScreen(); }

}  // namespace layouts
