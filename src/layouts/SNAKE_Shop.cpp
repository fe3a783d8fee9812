// SPDX-License-Identifier: MIT
// "SNAKE_Shop": three tabs (characters, boards, how to earn stars), the characters and boards
// for sale paged with arrows, the star balance, and the not-enough-stars panel.
#include <string>
#include "Kit.h"
#include "ShopKit.h"
#include "SnakeItems.h"
#include "ads/AdManager.h"
#include "audio/GameClips.h"
#include "audio/SoundSets.h"
#include "frontend/FrontendArt.h"
#include "frontend/SetupArt.h"
#include "frontend/flow/BackAndroid.h"
#include "frontend/flow/CameraAspect.h"
#include "frontend/flow/OpenLevel.h"
#include "frontend/shop/IsBought.h"
#include "frontend/shop/IsBoughtBoard.h"
#include "frontend/shop/NextBoardMenu.h"
#include "frontend/shop/NextCharactersMenu.h"
#include "frontend/shop/ResumeBtnShop.h"
#include "frontend/shop/ShopManager.h"
#include "frontend/shop/TabsBtnController.h"
#include "platform/audio/AudioSource.h"
#include "settings/SceneNames.h"
#include "snakes/SnakesArt.h"

namespace layouts {

namespace {

using art::Palette;
using eng::GameObject;
using eng::Vec3;
namespace pic = frontend::setupSprite;
using namespace shopkit;

// Builds the shop under one canvas and registers its parts with the ShopManager on that canvas.
// Each tab builder makes a page, and the first two also push their item cards into the manager's
// lists, so the order of building fixes the indexes. Tab buttons, their pictures and the pages
// share one index from 0 to 2. The two dialogs are built after the pages and start hidden, with
// the manager holding pointers to them.
constexpr int kTabs = 3;
const char* const kTabNames[kTabs] = {"Heroes", "Boards", "Stars"};

void clickSound(GameObject& o) { o.add<eng::AudioSource>().clip = eng::Clips::get(audio::clip::kClick); }

// Works for any component with bought, buyBtn, costLabel and Cost fields. The item number is
// stored only as the object's name, so item 4 becomes "4"; renaming the object would lose it. The
// price text starts empty, and the cost is handed over as a number.
template <class Button>
GameObject& buyButton(GameObject& parent, int item, int cost, Vec3 pos) {
    GameObject& o = touchImage(parent, std::to_string(item), pic::kBuy, pos, {220, 76});
    clickSound(o);
    auto& label = caption(o, "costLabel", "", {24, 3, 0}, 34, Palette::ink);
    label.shadow = false;
    auto& b = o.add<Button>();
    b.bought = eng::Sprites::get(pic::kOwned);
    b.buyBtn = o.get<eng::UIImage>();
    b.costLabel = &label;
    b.Cost = cost;
    return o;
}

// Returns the outer node, not the picture, so that the card's background, contents and buy button
// can be shown or hidden together.
GameObject& card(GameObject& parent, const std::string& name) {
    GameObject& panel = kit::node(&parent, name);
    decor(kit::image(panel, "Card", "ui/panel", {0, -10, 0}, {400, 500}));
    return panel;
}

// The pair belongs to the page rather than to a card, so hiding one card leaves the arrows in
// place. Step -1 goes to x = -226 and step 1 to x = 226, and the same number becomes Num.
template <class Arrow>
void arrows(GameObject& page, const std::string& base) {
    for (int step : {-1, 1}) {
        auto& a = arrow<Arrow>(page, signedName(base, step), step, {step * 226.f, 40, 0}, 64);
        a.Num = step;
        clickSound(a.gameObject());
    }
}

GameObject& charactersTab(GameObject& parent, ShopManager& shop) {
    GameObject& page = kit::node(&parent, "tabsMenu0");
    // Two counts run side by side: k numbers the cards and prices from 0, while n is the
    // character's own number, used for its pictures, name and buy button. Were the first sold
    // character 3, card 0 would show character 3 at kCharacterCost[0]. The remainder on the
    // background number lets a few backgrounds serve more characters.
    for (int k = 0; k < snakes::kCharacterCount - kFirstSoldCharacter; ++k) {
        const int n = kFirstSoldCharacter + k;
        GameObject& panel = card(page, "charactersMenu" + std::to_string(k));
        // The picture sits inside the frame's opening (208 of its 256), so the disc's rim and
        // shadow show whole instead of running under the frame's foot.
        decor(
            kit::image(panel, "Back", snakes::backgroundSprite(n % snakes::kBackgroundCount), {0, 80, 0}, {204, 204}));
        decor(kit::image(panel, "Character", snakes::characterSprite(n), {0, 80, 0}, {180, 180}));
        decor(kit::image(panel, "Frame", pic::kSeatFrame, {0, 80, 0}, {256, 256}));
        caption(panel, "Name", snakes::characterName(n), {0, -90, 0}, 36, Palette::ink).shadow = false;
        buyButton<IsBought>(panel, n, kCharacterCost[k], {0, -170, 0});
        shop.charactersMenu.push_back(&panel);
    }
    arrows<NextCharactersMenu>(page, "NextCharactersMenu");
    return page;
}

GameObject& boardsTab(GameObject& parent, ShopManager& shop) {
    GameObject& page = kit::node(&parent, "tabsMenu1");
    // Board 0 gets no card, so the list is shifted by one: board 1 is "boardMenu0" and
    // shop.boardMenu[0]. Unlike the character prices, kBoardCost is indexed by the board's own
    // number, so it needs an entry for board 0 too.
    for (int b = 1; b < kBoards; ++b) {
        GameObject& panel = card(page, "boardMenu" + std::to_string(b - 1));
        decor(kit::image(panel, "Preview", snakes::boardSprite(b), {0, 60, 0}, {320, 320}));
        caption(panel, "Name", kBoardNames[b], {0, -125, 0}, 34, Palette::ink).shadow = false;
        buyButton<IsBoughtBoard>(panel, b, kBoardCost[b], {0, -190, 0});
        shop.boardMenu.push_back(&panel);
    }
    arrows<NextBoardMenu>(page, "NextBoardMenu");
    return page;
}

// The third tab: where stars come from, and a way straight into a match to earn them.
GameObject& starsTab(GameObject& parent) {
    GameObject& page = kit::node(&parent, "tabsMenu2");
    GameObject& panel = card(page, "EarnStars");
    caption(panel, "Title", "How to earn stars", {0, 190, 0}, 30, Palette::ink).shadow = false;
    struct Row {
        const char* icon;
        const char* line;
    };
    const Row rows[] = {{"ui/dice6", "A six: 1 to 3 stars"},
                        {"ui/crown", "Home on 100: 3 to 5 stars"},
                        {"ui/star", "Spend them right here"}};
    // Rows sit at y = 100, 10 and -80. The bound is written out, so a fourth entry in rows also
    // needs a change here.
    for (int r = 0; r < 3; ++r) {
        const float y = 100 - 90.f * float(r);
        decor(kit::image(panel, "Icon" + std::to_string(r), rows[r].icon, {-135, y, 0}, {60, 60}));
        auto& t = kit::text(panel, "Line" + std::to_string(r), rows[r].line, {35, y, 0}, {270, 60}, 21, Palette::ink);
        // Left alignment starts the lines at one edge: the box begins at 35 - 135 = -100, just
        // right of the icon, which ends at -105.
        t.alignment = eng::UIText::Align::Left;
        t.shadow = false;
    }
    auto& play = bigButton(panel, "OpenLevel_GAME_Snake", "ui/button_green", {0, -190, 0}, "PLAY").add<OpenLevel>();
    play.levelName = scene::GAME_Snake;
    return page;
}

GameObject& starPanel(GameObject& root) {
    GameObject& panel = kit::node(&root, "starMenu");
    kit::dimmer(panel, "Dim", 0.6f);
    GameObject& box = decor(kit::image(panel, "Card", "ui/panel", {0, 0, 0}, {430, 380}));
    caption(box, "Title", "Not enough stars", {0, 130, 0}, 34, Palette::ink).shadow = false;
    decor(kit::image(box, "Star", "ui/star", {0, 45, 0}, {90, 90}));
    auto& hint = caption(box, "Hint", "Play more matches to earn them.", {0, -30, 0}, 20, Palette::inkSoft);
    hint.shadow = false;
    hint.bold = false;
    // One button only closes; the other opens the stars tab.
    struct Choice {
        int num;
        const char* sprite;
        const char* label;
        float x;
    };
    // The number 2 is also the stars page's place in shop.tabsMenu, so reordering the tabs means
    // revisiting it here.
    for (Choice c : {Choice{0, "ui/button_blue", "OK", -100}, Choice{2, "ui/button_orange", "EARN", 100}})
        bigButton(box, "ResumeBtnShop" + std::to_string(c.num), c.sprite, {c.x, -120, 0}, c.label, 170)
            .add<ResumeBtnShop>()
            .num = c.num;
    panel.setActive(false);
    return panel;
}

// The question before stars are spent: the price, yes and no.
GameObject& confirmPanel(GameObject& root, ShopManager& shop) {
    GameObject& panel = kit::node(&root, "confirmMenu");
    kit::dimmer(panel, "Dim", 0.6f);
    GameObject& box = decor(kit::image(panel, "Card", "ui/panel", {0, 0, 0}, {430, 320}));
    // Left blank here; the manager gets the pointer below, so the question can name the price of
    // the item being bought.
    auto& question = caption(box, "confirmText", "", {0, 100, 0}, 32, Palette::ink);
    question.shadow = false;
    decor(kit::image(box, "Star", "ui/star", {0, 20, 0}, {80, 80}));
    shop.confirmText = &question;
    // Both actions capture the manager by reference. It sits on the canvas that is this panel's
    // parent, so it is there before the buttons are.
    kit::button(
        box, "CancelBuy", "ui/button_orange", {-100, -90, 0}, {170, 80}, "NO", [&shop] { shop.CancelBuy(); }, 32);
    kit::button(
        box, "ConfirmBuy", "ui/button_green", {100, -90, 0}, {170, 80}, "YES", [&shop] { shop.ConfirmBuy(); }, 32);
    panel.setActive(false);
    return panel;
}

}  // namespace

void SNAKE_Shop() {
    // Kept ahead of the building below, which looks sprites up as it creates each object.
    frontend::loadSetupArt();
    kit::camera(Palette::backdropBottom).add<CameraAspect>();
    audio::addSingletons();
    kit::sprite(nullptr, "Background", frontend::sprite::kSnakeBackground, {0, 0, 0}, -100, 6.25f);

    GameObject& canvas = kit::canvas("Canvas");
    auto& purchase = canvas.add<eng::AudioSource>();
    purchase.clip = eng::Clips::get(audio::clip::kStarIn);
    // Added before the tabs because their builders push cards into it.
    auto& shop = canvas.add<ShopManager>();
    caption(canvas, "Title", "Shop", {-10, 392, 0}, 40, Palette::ink).shadow = false;
    shop.starLabel = &starBadge(canvas);
    auto& home = touchImage(canvas, "OpenLevel_MENU_Snake", "ui/icon_home", {-228, 392, 0}, {62, 62}).add<OpenLevel>();
    home.levelName = scene::MENU_Snake;
    // Starts the button at its released scale, the size it rests at between presses.
    home.gameObject().localScale = OpenLevel::kReleased;

    // Tab t sits at x = -170 + 170 * t, giving -170, 0 and 170. The three pushes in each pass keep
    // button, idle picture and active picture at the same index, which Num repeats. Every tab
    // starts with the idle picture.
    for (int t = 0; t < kTabs; ++t) {
        GameObject& tab = touchImage(canvas, "tabsBtn" + std::to_string(t), pic::kTabOff,
                                     {-170.f + 170.f * float(t), 305, 0}, {164, 70});
        clickSound(tab);
        tab.add<TabsBtnController>().Num = t;
        decor(kit::image(tab, "Icon", pic::kTabIcons[t], {-50, 2, 0}, {36, 36}));
        caption(tab, "Text", kTabNames[t], {18, 3, 0}, 24);
        shop.tabsBtn.push_back(tab.get<eng::UIImage>());
        shop.inActiveBtn.push_back(eng::Sprites::get(pic::kTabOff));
        shop.activeBtn.push_back(eng::Sprites::get(pic::kTabOn));
    }
    GameObject& pages = kit::node(&canvas, "Pages", {0, -40, 0});
    // The order must match the tab numbers: characters 0, boards 1, stars 2. Braces evaluate left
    // to right, so the pages are also created in that order. None is hidden here; the manager has
    // the pointers to switch them.
    shop.tabsMenu = {&charactersTab(pages, shop), &boardsTab(pages, shop), &starsTab(pages)};
    shop.starMenu = &starPanel(canvas);
    shop.confirmMenu = &confirmPanel(canvas, shop);

    // The back key leads to the same scene as the home button above.
    eng::engine().create("BackAndroid").add<BackAndroid>().ParentLeveleName = scene::MENU_Snake;
    eng::engine().create("AdManager").add<AdManager>();
}

}  // namespace layouts
