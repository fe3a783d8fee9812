// SPDX-License-Identifier: MIT
// The Ludo setup menu: a match for two, three or four players, who plays each colour (a person
// or the computer at a level), and the way home.
#include "FrontendScreens.h"
#include "Kit.h"
#include "OptionButtons.h"
#include "ads/AdMenu.h"
#include "audio/SoundManager.h"
#include "audio/SoundSets.h"
#include "frontend/NameField.h"
#include "frontend/OptionButton.h"
#include "frontend/SetupArt.h"
#include "frontend/flow/BackAndroid.h"
#include "frontend/home/KeptMatch.h"
#include "ludo/Families.h"
#include "ludo/LudoSeatMenu.h"
#include "ludo/MainMenu.h"
#include "ludo/SeatSettings.h"
#include "platform/art/Palette.h"
#include "platform/input/Button.h"
#include "settings/SavedSettings.h"
#include "settings/SceneNames.h"

namespace layouts {

namespace {

using namespace ludo;
using eng::GameObject;

// Beside each count button, the board's four corners as tokens: the colours of that match
// bright, the others faint, as not playing.
void colourDots(GameObject& button, int players) {
    static constexpr int kCorner[kColours][2] = {{0, 1}, {1, 0}, {0, 0}, {1, 1}};  // column, row
    GameObject& dots = kit::node(&button, "Colours", {168, 0, 0});
    for (int c = 0; c < kColours; ++c) {
        const float x = kCorner[c][0] ? 15.f : -15.f, y = kCorner[c][1] ? -15.f : 15.f;
        const bool plays = inPlay(c, players);
        GameObject& dot = kit::image(dots, kColourName[c], "ludo/token_" + std::string(kColourLower[c]), {x, y, 0},
                                     {26, 26}, {1, 1, 1, plays ? 1.f : 0.22f});
        dot.get<eng::UIImage>()->raycastTarget = false;
    }
}

void seatRow(GameObject& canvas) {
    using art::Palette;
    LudoSeatMenu& seats = kit::node(nullptr, "LudoSeatMenu").add<LudoSeatMenu>();
    seats.personSprite = eng::Sprites::get(frontend::setupSprite::kPerson);
    seats.computerSprite = eng::Sprites::get(frontend::setupSprite::kComputer);
    kit::text(canvas, "SeatsTitle", "Who plays each colour?", {0, -232, 0}, {460, 34}, 22, Palette::white);
    const auto& order = turnOrder(4);
    for (int i = 0; i < kColours; ++i) {
        const int c = order[i];
        const float x = -195.f + 130.f * i;
        const std::string word = kTurn[c];
        // The plate holds the colour's name: a person's can be pressed and a name typed.
        GameObject& plate = kit::button(canvas, "Plate" + word, "ludo/plate_" + std::string(kColourLower[c]),
                                        {x, -276, 0}, {124, 58}, "", {});
        // Dark on the light yellow plate, white on the deeper three, as on the match screen.
        auto& name =
            kit::text(plate, "Text", word, {0, 3, 0}, {124, 58}, 20, c == Yellow ? Palette::ink : Palette::white);
        name.bold = true;
        auto& field = plate.add<NameField>();
        field.setting = &saved::LudoName;
        field.seat = c;
        field.fallback = word;
        field.label = &name;
        field.person = [c] { return !seatLevel(c); };
        GameObject& toggle = kit::button(canvas, "ToggleComputer" + word, frontend::setupSprite::kPerson, {x, -330, 0},
                                         {112, 44}, "", [&seats, c] { seats.ToggleComputer(c); });
        GameObject& level = kit::button(
            canvas, "NextLevel" + word, "ui/button_orange", {x, -383, 0}, {116, 44}, "NORMAL",
            [&seats, c] { seats.NextLevel(c); }, 24);
        seats.toggle[c] = toggle.get<eng::UIImage>();
        seats.levelButton[c] = &level;
        seats.levelText[c] = level.find("Text")->get<eng::UIText>();
    }
}

// Off by default: a forced move waits for the press.
void autoMoveButton(GameObject& canvas) {
    optionButton(canvas, {"ToggleAutoMove", "ui/button_blue", {-110, -190, 0}, {220, 40}}, saved::LudoAutoMove, {0, 1},
                 {"AUTO-MOVE: OFF", "AUTO-MOVE: ON"});
}

}  // namespace

void MENU_Ludo() {
    using art::Palette;
    kit::camera(Palette::backdropBottom);
    kit::sprite(nullptr, "Background", "ui/bg_menu", {0, 0, 0}, -10, 6.25f);
    // The menu rectangle takes the top 250 pixels of the middle; the board sits small in the
    // top right corner, across from the home button.
    kit::sprite(nullptr, "Board", "ludo/board", {2.45f, 4.3f, 0}, 0, 1.2f);
    audio::addSingletons();
    audio::addLudoSoundSet();
    MainMenu& menu = kit::node(nullptr, "MainMenu").add<MainMenu>();
    kit::node(nullptr, "BackAndroid").add<BackAndroid>().ParentLeveleName = scene::Splash_HOME;
    kit::node(nullptr, "AdMenu").add<AdMenu>();

    eng::GameObject& canvas = kit::canvas();
    // A match kept to continue takes a row under the title; the count buttons close up below it.
    const bool kept = KeptMatch::offered("ludo").has_value();
    auto& title = kit::text(canvas, "Title", "LUDO", {0, kept ? 158.f : 152.f, 0}, {400, 56}, 50, Palette::ink);
    title.shadow = false;
    title.bold = true;
    kit::text(canvas, "Subtitle", "How many players?", {0, kept ? 52.f : 100.f, 0}, {400, 36}, 26, Palette::ink)
        .shadow = false;
    const struct {
        const char* name;
        const char* sprite;
        const char* caption;
        void (MainMenu::*choose)();
    } counts[3] = {
        {"Player_2", "ui/button_green", "2 PLAYERS", &MainMenu::Player_2},
        {"Player_3", "ui/button_blue", "3 PLAYERS", &MainMenu::Player_3},
        {"Player_4", "ui/button_orange", "4 PLAYERS", &MainMenu::Player_4},
    };
    for (int i = 0; i < 3; ++i) {
        auto choose = counts[i].choose;
        const float y = kept ? -2.f - 68.f * i : 40.f - 84.f * i;
        eng::GameObject& b = kit::button(
            canvas, counts[i].name, counts[i].sprite, {-22, y, 0}, {270, 76}, counts[i].caption,
            [&menu, choose] { (menu.*choose)(); }, 32);
        if (kept) b.localScale = {0.85f, 0.85f, 1};
        colourDots(b, i + 2);
    }
    keptMatchButton(canvas, "ludo", {0, 101, 0}, {330, 62});
    seatRow(canvas);
    autoMoveButton(canvas);
    speedButton(canvas, {120, -190, 0}, {200, 40}, false);  // beside auto-move
    kit::button(canvas, "Home", "ui/icon_home", {-212, 372, 0}, {80, 80}, "", [&menu] { menu.Home(); });
}

}  // namespace layouts
