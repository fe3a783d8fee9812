// SPDX-License-Identifier: MIT
// The setup pages of "GAME_Snake" on a canvas of their own: the seat page (count, then a grid of
// eight seats with character arrows and computer toggles), the board page (previews with arrows,
// buy buttons, start) and the not-enough-stars panel.
#include "SnakeSetup.h"
#include <string>
#include "Kit.h"
#include "OptionButtons.h"
#include "ShopKit.h"
#include "SnakeItems.h"
#include "audio/GameClips.h"
#include "frontend/FrontendArt.h"
#include "frontend/NameField.h"
#include "frontend/SetupArt.h"
#include "frontend/flow/BoardBackAndroid.h"
#include "frontend/flow/OpenLevel.h"
#include "frontend/setup/AiController.h"
#include "frontend/setup/BoardSelect.h"
#include "frontend/setup/IsBoughtBoardGame.h"
#include "frontend/setup/MainManager.h"
#include "frontend/setup/NextChangePlayerCount.h"
#include "frontend/setup/NextSelectPlayerCount.h"
#include "frontend/setup/ResumeBtnShopGame.h"
#include "frontend/setup/SeatSheet.h"
#include "frontend/setup/SelectOtherPlayer.h"
#include "frontend/setup/SetupSound.h"
#include "frontend/setup/StartGame.h"
#include "frontend/setup/SubmitGame.h"
#include "platform/art/Palette.h"
#include "platform/audio/AudioSource.h"
#include "settings/SavedSettings.h"
#include "settings/SceneNames.h"
#include "snakes/SnakesArt.h"

namespace layouts {

namespace {

using art::Palette;
using eng::GameObject;
using eng::Vec3;
namespace pic = frontend::setupSprite;
using namespace shopkit;

// Builds the pages around one MainManager on the root, which collects the widgets and the match's
// objects. The manager has to exist before the pages, because seatPage and boardPage write into it
// while they build; buildSnakeSetup then stores the pages, the star panel and the match pointers.
// The board page and the panel end up switched off, which leaves the seat page in view. The seat
// index runs through it all: object names, starting sprites and the manager's per-seat lists share
// the same numbering.
constexpr int kSeats = MainManager::kSeats;

// Shares its row with the corner button on the left and the star badge on the right. The badge is
// wider (144 against 62), hence the shift of 22 to the left.
void header(GameObject& page, const std::string& title) {
    caption(page, "Title", title, {-22, 392, 0}, 30, Palette::ink).shadow = false;
}

// Parallel lists filled in seat order: index i means the same seat in all four, so an entry must
// be added to each of them together.
struct Seats {
    std::vector<eng::UIImage*> backs, faces;
    std::vector<AiController*> toggles;
    std::vector<GameObject*> toggleObjects;
};

// The seats start in the full grid; SeatSheet arranges the ones in play.
Seats seatGrid(GameObject& page) {
    Seats s;
    for (int i = 0; i < kSeats; ++i) {
        // Two columns of four: even seats go left, odd ones right, and the integer division drops
        // a row after each pair. Seat 5 lands at x 130, y 162 - 136 * 2 = -110.
        const float x = i % 2 == 0 ? -130.f : 130.f;
        const float y = 162.f - 136.f * float(i / 2);
        // The seat is its background picture; a tap changes it. The picture stays inside the
        // frame's opening, shadow and all.
        GameObject& seat = touchImage(page, std::to_string(i), snakes::backgroundSprite(i), {x, y, 0}, {86, 86});
        seat.add<SelectOtherPlayer>();
        GameObject& face =
            kit::image(seat, "_players" + std::to_string(i), snakes::characterSprite(i), {0, 0, 0}, {76, 76});
        // Face and frame cover the seat's picture, so both let the finger through; otherwise they
        // could catch the tap meant for the seat.
        decor(face);
        decor(kit::image(seat, "Frame", pic::kSeatFrame, {0, 0, 0}, {100, 100}));
        // The number on a tab across the frame's top edge, clear of the picture.
        // A person's seat takes a name there: pressed, it is typed.
        GameObject& tab = kit::button(seat, "SeatTab", pic::kSeatBadge, {0, 46, 0}, {48, 26}, "", {});
        auto& number = kit::text(seat, "Seat", "P" + std::to_string(i + 1), {0, 47, 0}, {48, 26}, 17, Palette::ink);
        number.bold = true;
        number.shadow = false;
        auto& name = tab.add<NameField>();
        name.setting = &saved::SnakeName;
        name.seat = i;
        name.fallback = number.text;
        name.label = &number;
        name.maxWidth = 100;
        // Looked up at each call, so it follows the manager's current entry for the seat. With no
        // manager, or a list too short for this seat, the seat counts as a person's.
        name.person = [i] {
            const MainManager* mm = MainManager::current();
            return !mm || size_t(i) >= mm->_playersAi.size() || !mm->_playersAi[size_t(i)];
        };
        // The step drives the name, the picture, the side and the component's number alike. Seat 3
        // gets "NextChangePlayerCount3-1" at x -88 and "NextChangePlayerCount3+1" at x 88.
        for (int step : {-1, 1}) {
            auto& a = arrow<NextChangePlayerCount>(seat, signedName("NextChangePlayerCount" + std::to_string(i), step),
                                                   step, {step * 88.f, 0, 0}, 44);
            a.number = step;
            a.playerNum = i;
        }
        // A child of the page, not of the seat, so it is placed in page coordinates, 62 below the
        // seat's centre. Code that moves or hides a seat has to treat this object separately,
        // which is why it gets its own list.
        GameObject& toggle = touchImage(page, "ai" + std::to_string(i), pic::kPerson, {x, y - 62, 0}, {84, 32});
        auto& ai = toggle.add<AiController>();
        // Index 0 is the person, the same picture the toggle is created with, and index 1 the
        // computer.
        ai.sprites = {eng::Sprites::get(pic::kPerson), eng::Sprites::get(pic::kComputer)};
        s.backs.push_back(seat.get<eng::UIImage>());
        s.faces.push_back(face.get<eng::UIImage>());
        s.toggles.push_back(&ai);
        s.toggleObjects.push_back(&toggle);
    }
    return s;
}

GameObject& seatPage(GameObject& root, MainManager& mm) {
    GameObject& page = kit::node(&root, "character");
    header(page, "Who is playing?");
    auto& home = touchImage(page, "OpenLevel_MENU_Snake", "ui/icon_home", {-228, 392, 0}, {62, 62}).add<OpenLevel>();
    home.levelName = scene::MENU_Snake;
    home.gameObject().localScale = OpenLevel::kReleased;

    // The seat count: arrows either side of the number.
    caption(page, "PlayersCaption", "Players", {-192, 290, 0}, 24, Palette::ink).shadow = false;
    decor(kit::image(page, "CountBox", pic::kCountBox, {0, 290, 0}, {92, 70}));
    mm.PlayerCountLabel = &caption(page, "PlayerCountLabel", "1", {0, 292, 0}, 40, Palette::ink);
    mm.PlayerCountLabel->shadow = false;
    for (int step : {-1, 1})
        arrow<NextSelectPlayerCount>(page, signedName("NextSelectPlayerCount", step), step, {step * 86.f, 290, 0}, 58)
            .number = step;

    GameObject& sheet = decor(kit::image(page, "Sheet", frontend::sheetSprite(510, 596), {0, -47, 0}, {510, 596}));
    // The sheet is only the backdrop carrying the component: the seats are children of the page,
    // not of the sheet.
    sheet.add<SeatSheet>();
    caption(sheet, "Hint", "Tap a seat for a new background", {0, -276, 0}, 20, art::withAlpha(Palette::white, 0.85f))
        .bold = false;
    Seats seats = seatGrid(page);
    // Hands the lists over in seat order; the manager's entries must stay aligned with the object
    // names "0" to "7" given in seatGrid.
    mm._playersBack = seats.backs;
    mm._players = seats.faces;
    mm._playersAiController = seats.toggles;
    mm._playersAiGObj = seats.toggleObjects;

    bigButton(page, "SubmitGame", "ui/button_green", {0, -385, 0}, "NEXT").add<SubmitGame>();
    return page;
}

GameObject& boardPage(GameObject& root, MainManager& mm) {
    GameObject& page = kit::node(&root, "board");
    header(page, "Pick a board");
    // Where the seat page keeps its home button: the same step as the back key.
    kit::button(page, "Back", pic::kBack, {-228, 392, 0}, {62, 62}, "", [&root] {
        frontend::playSetupClip(frontend::kTapClip);
        // Looked up at the press, because buildSnakeSetup adds BoardBackAndroid to the root only
        // after this page is built.
        if (auto* back = root.get<BoardBackAndroid>()) back->Back();
    });
    // The previews are stacked at one spot and enter boardSelectionSp in board order, so an index
    // there is also the index into kBoardNames and kBoardCost.
    for (int b = 0; b < kBoards; ++b) {
        GameObject& preview =
            kit::image(page, "boardSelectionSp" + std::to_string(b), snakes::boardSprite(b), {0, 60, 0}, {400, 400});
        decor(preview);
        caption(preview, "Name", kBoardNames[b], {0, -228, 0}, 32, Palette::ink).shadow = false;
        // Every board has its tag: a price until bought, a tick once it is yours.
        GameObject& buy = touchImage(preview, std::to_string(b), pic::kBuy, {0, -290, 0}, {200, 70});
        buy.add<eng::AudioSource>().clip = eng::Clips::get(audio::clip::kClick);
        auto& cost = caption(buy, "costLabel", "", {22, 3, 0}, 32, Palette::ink);
        cost.shadow = false;
        // Hangs from the price label, so hiding the label's object hides the lock as well. Its
        // offset adds up through the parents: x 22 + 140 = 162 and y -290 + 3 + 425 = 138 from the
        // preview's centre, inside the upper right corner of the 400-unit picture.
        decor(kit::image(cost.gameObject(), "Lock", pic::kLock, {140, 425, 0}, {64, 74}));
        auto& tag = buy.add<IsBoughtBoardGame>();
        tag.bought = eng::Sprites::get(pic::kOwned);
        tag.buyBtn = buy.get<eng::UIImage>();
        tag.costLabel = &cost;
        // Board 0 gets a cost of 0, the next two 60 and 90.
        tag.Cost = kBoardCost[b];
        mm.boardSelectionSp.push_back(&preview);
    }
    for (int step : {-1, 1})
        arrow<BoardSelect>(page, signedName("BoardSelect", step), step, {step * 225.f, 60, 0}, 70).incOrDecValue = step;
    speedButton(page, {0, -306, 0}, {260, 44}, false);
    GameObject& start = bigButton(page, "btnStart", "ui/button_green", {0, -385, 0}, "PLAY");
    start.add<StartGame>();
    mm.btnStart = &start;
    page.setActive(false);
    return page;
}

// Dimmer and card share one parent node, so a single setActive on the panel shows or hides both.
GameObject& starPanel(GameObject& root) {
    GameObject& panel = kit::node(&root, "starMenu");
    kit::dimmer(panel, "Dim", 0.6f);
    GameObject& card = kit::image(panel, "Card", "ui/panel", {0, 0, 0}, {420, 360});
    caption(card, "Title", "Not enough stars", {0, 120, 0}, 34, Palette::ink).shadow = false;
    decor(kit::image(card, "Star", "ui/star", {0, 30, 0}, {90, 90}));
    auto& hint = caption(card, "Hint", "Roll sixes and finish races to earn more.", {0, -50, 0}, 20, Palette::ink);
    hint.shadow = false;
    hint.bold = false;
    bigButton(card, "ResumeBtnShopGame", "ui/button_orange", {0, -120, 0}, "OK").add<ResumeBtnShopGame>();
    panel.setActive(false);
    return panel;
}

}  // namespace

// The match objects must be built first: their pointers are copied as they stand, and a field left
// at its null default reaches the manager as null.
void buildSnakeSetup(const SnakeMatch& match) {
    // Comes before the pages, which fetch setup sprites while they are being built.
    frontend::loadSetupArt();
    GameObject& root = kit::canvas("mainManager", 5);
    auto& purchase = root.add<eng::AudioSource>();
    purchase.clip = eng::Clips::get(audio::clip::kStarIn);
    auto& mm = root.add<MainManager>();
    // The full sets in sprite order: a position in either list equals the number given to
    // backgroundSprite or characterSprite.
    for (int n = 0; n < snakes::kBackgroundCount; ++n)
        mm._playersBackTemp.push_back(eng::Sprites::get(snakes::backgroundSprite(n)));
    for (int n = 0; n < snakes::kCharacterCount; ++n)
        mm._playersTemp.push_back(eng::Sprites::get(snakes::characterSprite(n)));
    mm.starLabel = &starBadge(root);
    mm.character = &seatPage(root, mm);
    mm.board = &boardPage(root, mm);
    mm.starMenu = &starPanel(root);
    mm.mainManager = &root;
    mm.gameManager = match.gameManager;
    // Copies slot by slot in seat order. A null entry keeps its place, so the seats after it do
    // not shift.
    mm.PlayersPieces.assign(match.PlayersPieces.begin(), match.PlayersPieces.end());
    mm.PlayersPiecesBackGround.assign(match.PlayersPiecesBackGround.begin(), match.PlayersPiecesBackGround.end());
    mm.boardSp = match.boardSp;
    auto& back = root.add<BoardBackAndroid>();
    back.toShow = mm.character;
    back.toDisable = mm.board;
    // The match screen's banners take the top 50 and the bottom 81 pixels: the pages shrink a
    // little into the space between, so no banner sits on the home, back or play buttons.
    constexpr float kFit = 0.85f, kLift = 16;
    // Runs after the root's children exist, since one added later would miss the fitting.
    for (auto& child : root.children()) {
        // The star panel keeps its full size; scaled down, its dimmer would cover less of the
        // screen.
        if (child.get() == mm.starMenu) continue;
        // Position and scale shrink by the same factor, which keeps the proportions, and then
        // everything rises by 16. The home button at y 392 ends at 392 * 0.85 + 16 = 349.2, and
        // the green button at -385 ends at -311.25. The star badge hangs directly from the root
        // and gets the same treatment, so it stays level with the titles.
        child->localPosition = {child->localPosition.x * kFit, child->localPosition.y * kFit + kLift, 0};
        child->localScale = child->localScale * kFit;
    }
}

}  // namespace layouts
