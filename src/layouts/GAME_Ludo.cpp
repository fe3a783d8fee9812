// SPDX-License-Identifier: MIT
// The Ludo match: the board with its squares and paths, the sixteen tokens, the dice and its
// four places, the turn plates, and the pause, game-over and win panels.
#include "EngagementPanels.h"
#include "Kit.h"
#include "OptionButtons.h"
#include "ads/AdManager.h"
#include "audio/SoundSets.h"
#include "frontend/SetupArt.h"
#include "ludo/AutoMove.h"
#include "ludo/DiceTumble.h"
#include "ludo/Families.h"
#include "ludo/GameManager.h"
#include "ludo/LudoBoard.h"
#include "ludo/LudoComputer.h"
#include "ludo/MainMenu.h"
#include "ludo/Pulse.h"
#include "ludo/SeatSettings.h"
#include "ludo/SquarePress.h"
#include "ludo/Standings.h"
#include "ludo/TokenCode.h"
#include "ludo/TokenStacks.h"
#include "platform/art/Palette.h"
#include "platform/input/Focusable.h"
#include "platform/render/Reference.h"

namespace layouts {

namespace {

using namespace ludo;
namespace board = ludo_board;
using eng::GameObject;
using eng::Vec3;

const eng::Color kInk = art::Palette::ink;
// The photo icon pinned to the right edge of the panels, clear of their buttons.
constexpr Vec3 kPhotoIcon{190, 40, 0};

// `at` is a world position; the squares hang under the board, which is itself placed in the world.
GameObject& square(GameObject& parent, const std::string& name, Vec3 at) {
    GameObject& o = kit::node(&parent, name, at - parent.localPosition);
    o.tag = "blocks";
    auto& t = o.add<eng::TouchArea>();
    // A small box: a token counts as on the square only near its middle.
    t.size = {0.02f, 0.02f};
    t.detectOverlaps = true;
    return o;
}

void buildBoard(GameManager& gm) {
    GameObject& b = kit::sprite(nullptr, "Board", "ludo/board", board::kCentre, 0);
    std::vector<GameObject*> track;
    for (int i = 0; i < board::kTrack; ++i)
        track.push_back(&square(b, board::trackName(i), board::cellPosition(board::track()[i])));
    for (int c = 0; c < kColours; ++c) {
        auto& path = gm.PathBlocks[c];
        for (int i = 0; i < board::kTrack - 1; ++i) path.push_back(track[(board::startIndex(c) + i) % board::kTrack]);
        for (int i = 0; i < board::kHomeColumn; ++i)
            path.push_back(&square(b, board::homeColumnName(c, i), board::cellPosition(board::homeColumn(c)[i])));
        path.push_back(&square(b, board::houseName(c), board::housePosition(c)));
    }
}

void buildPlates(GameManager& gm, int players) {
    GameObject& root = kit::node(nullptr, "Players");
    for (int c = 0; c < kColours; ++c) {
        const std::string name = kColourName[c];
        const Vec3 at = board::platePlace(c);
        GameObject& glow = kit::sprite(&root, "active" + name, "ludo/indicator", at, 1);
        glow.add<Pulse>().amount = 0.05f;
        gm.active[c] = &glow;
        GameObject& plate = kit::sprite(&root, "Plate" + name, "ludo/plate_" + std::string(kColourLower[c]), at, 2);
        const bool left = board::dicePlace(c).x < at.x;
        // The name keeps to the half of the plate the dice leaves free ("YELLOW" is the widest);
        // dark on the light yellow plate, white on the deeper three.
        // A long typed name is drawn smaller to keep to that half.
        const std::string shown = seatName(c, kTurn[c]);
        const float size = eng::fittingSize(shown, 0.95f, 0.23f);
        kit::label(&plate, "Label", shown, {left ? 0.36f : -0.36f, -0.01f, 0}, size,
                   c == Yellow ? kInk : eng::Color{1, 1, 1, 1}, 3);
        // The colour's symbol on the outer corner of the plate, for those who cannot tell the colours.
        kit::sprite(&plate, "Symbol", "ludo/symbol_" + std::string(kColourLower[c]), {left ? 0.8f : -0.8f, 0.4f, 0}, 3,
                    0.42f);
        // Seats nobody plays stay off the screen.
        plate.setActive(inPlay(c, players));
        // A computer colour wears the computer's chip on the outer end of its plate's name.
        if (seatLevel(c))
            kit::sprite(&plate, "Computer", frontend::setupSprite::kComputer, {left ? 0.36f : -0.36f, 0.44f, 0}, 3,
                        0.78f);
        gm.DicePos[c] = &kit::node(&root, "DicePos" + name, board::dicePlace(c));
        GameObject& crown = kit::sprite(&root, "Win" + name, "ludo/crown", board::yardCentre(c) + Vec3{0, 0.15f, 0}, 9);
        GameObject& band = kit::sprite(&crown, "Band", "ludo/winner_band", {0, -0.56f, 0}, 9);
        band.localScale = {1 / crown.lossyScale().x, 1 / crown.lossyScale().y, 1};
        kit::label(&crown, "Label", "WINNER", {0, -0.56f, 0}, 0.26f, {1, 1, 1, 1}, 10);
        gm.Win[c] = &crown;
    }
}

void buildTokens(GameManager& gm, const LudoComputer& computer) {
    GameObject& root = kit::node(nullptr, "Tokens");
    for (int k = 0; k < kTokens; ++k) {
        const int c = colourOf(k);
        GameObject& t = kit::sprite(&root, tokenName(k), "ludo/token_" + std::string(kColourLower[c]),
                                    board::yardSpot(c, k % kTokensPerColour), 5);
        auto& area = t.add<eng::TouchArea>();
        area.shape = eng::TouchArea::Shape::Circle;
        area.radius = 0.18f;
        area.detectOverlaps = true;
        auto& button = t.add<eng::Button>();
        button.interactable = false;  // nothing to choose before the first roll
        button.addListener([&gm, &computer, k] {
            if (!computer.playsNow()) gm.move(k);
        });
        // The keyboard's digits pick a colour's tokens by their number.
        auto& keys = t.add<eng::Focusable>();
        keys.rank = 1;
        keys.number = k % kTokensPerColour + 1;
        addTokenCode(t, k);
        GameObject& ring = kit::sprite(&t, tokenName(k) + "_Border", "ludo/highlight", {}, 4);
        ring.add<Pulse>().amount = 0.12f;
        gm.token[k] = &t;
        gm.BTN[k] = &button;
        gm.Border[k] = &ring;
    }
}

void buildDice(GameManager& gm, const LudoComputer& computer) {
    GameObject& dice = kit::node(nullptr, "diceRoll", board::dicePlace(Red));
    GameObject& b = kit::sprite(&dice, "DiceRollButton", "ludo/dice_idle", {}, 6);
    b.add<eng::TouchArea>().size = {0.66f, 0.66f};
    auto& button = b.add<eng::Button>();
    button.addListener([&gm, &computer] {
        if (!computer.playsNow()) gm.DiceRoll();
    });
    b.add<Pulse>().amount = 0.06f;
    b.add<eng::Focusable>().rank = 1;
    for (int f = 0; f < 6; ++f)
        gm.diceFace[f] =
            &kit::sprite(&dice, "dice" + std::to_string(f + 1) + "_Roll", "ludo/dice" + std::to_string(f + 1), {}, 7);
    gm.diceRoll = &dice;
    gm.DiceRollButton = &button;
    GameObject& tumble = kit::sprite(&dice, "Tumble", "ludo/dice1", {}, 8);
    tumble.setActive(false);
    auto& tumbling = dice.add<DiceTumble>();
    tumbling.gm = &gm;
    tumbling.tumble = &tumble;
    for (int f = 1; f <= 6; ++f) tumbling.faces.push_back(eng::Sprites::get("ludo/dice" + std::to_string(f)));
}

GameObject& panel(GameObject& canvas, const std::string& name, float height, const std::string& title, float titleY,
                  float centreY = 0) {
    GameObject& p = kit::node(&canvas, name);
    kit::dimmer(p, "Dim");
    kit::image(p, "Panel", "ui/panel", {0, centreY, 0}, {440, height});
    auto& t = kit::text(p, "Title", title, {0, titleY, 0}, {400, 60}, 44, kInk);
    t.bold = true;
    t.shadow = false;
    p.setActive(false);
    return p;
}

// A line of small print on a panel: the dice's commitment, seed and luck.
eng::UIText& smallLine(GameObject& panel, const std::string& name, float y) {
    auto& t = kit::text(panel, name, "", {0, y, 0}, {420, 22}, 16, art::Palette::inkSoft);
    t.shadow = false;
    return t;
}

// The finishing order's lines on a panel, from `top` down: place, the colour's token, its name.
Standings& standings(GameObject& panel, GameManager& gm, float top, int lines) {
    GameObject& list = kit::node(&panel, "Standings");
    auto& s = list.add<Standings>();
    s.gm = &gm;
    for (int i = 0; i < lines; ++i) {
        GameObject& row = kit::node(&list, "Place" + std::to_string(i + 1), {0, top - 50.f * float(i), 0});
        auto& place = kit::text(row, "Place", "", {-95, 0, 0}, {110, 44}, 28, art::Palette::inkSoft);
        place.alignment = eng::UIText::Align::Right;
        place.shadow = false;
        kit::image(row, "Token", "ludo/token_red", {-10, 0, 0}, {42, 42});
        auto& name = kit::text(row, "Name", "", {85, 0, 0}, {130, 44}, 28, kInk);
        name.alignment = eng::UIText::Align::Left;
        name.bold = true;
        name.shadow = false;
        s.rows.push_back(&row);
    }
    return s;
}

void buildPanels(GameManager& gm) {
    GameObject& canvas = kit::canvas();
    const eng::Vec3 top{0, board::platePlace(Blue).y * eng::reference::kPixelsPerUnit, 0};
    GameObject& pauseButton = kit::button(canvas, "Pause", "ui/icon_pause", top, {76, 76}, "", [&gm] { gm.Pause(); });

    // Longer at the bottom than the other panels: the speed sits under the two buttons.
    GameObject& pause = panel(canvas, "UIPause", 480, "PAUSED", 115, -25);
    kit::button(pause, "Pause_Resume", "ui/button_green", {0, 10, 0}, {260, 96}, "RESUME",
                [&gm] { gm.Pause_Resume(); });
    kit::button(pause, "Pause_Home", "ui/button_orange", {0, -95, 0}, {260, 96}, "HOME", [&gm] { gm.Pause_Home(); });
    speedButton(pause, {0, -170, 0}, {260, 44}, true);
    gm.UIPause = &pause;
    gm.diceCommitment = &smallLine(pause, "diceCommitment", -222);

    GameObject& over = panel(canvas, "UIGameOver", 820, "GAME OVER", 228);
    kit::image(over, "Crown", "ludo/crown", {0, 330, 0}, {130, 130});
    auto& winner = kit::text(over, "Winner", "", {0, 168, 0}, {400, 56}, 40, kInk);
    winner.bold = true;
    winner.shadow = false;
    auto& overOrder = standings(over, gm, 105, 4);
    overOrder.headline = &winner;
    kit::button(over, "GameOver_Retry", "ui/button_green", {0, -110, 0}, {250, 84}, "PLAY AGAIN",
                [&gm] { gm.GameOver_Retry(); });
    kit::button(over, "GameOver_Home", "ui/button_orange", {0, -192, 0}, {250, 84}, "HOME",
                [&gm] { gm.GameOver_Home(); });
    gm.UIGameOver = &over;
    gm.diceReveal = &smallLine(over, "diceReveal", -250);
    for (int i = 0; i < kColours; ++i)
        gm.diceLuck.push_back(&smallLine(over, "diceLuck" + std::to_string(i + 1), -272.f - 20.f * float(i)));

    GameObject& win = panel(canvas, "UIWinAds", 520, "WINNER!", 150);
    kit::image(win, "Crown", "ludo/crown", {0, 245, 0}, {130, 130});
    auto& message = kit::text(win, "winMessage", "", {0, 85, 0}, {400, 60}, 38, art::Palette::goldInk);
    message.bold = true;
    message.shadow = false;
    standings(win, gm, 20, 2).everyone = false;
    kit::button(win, "WinAdsContinue", "ui/button_green", {0, -165, 0}, {260, 96}, "CONTINUE",
                [&gm] { gm.WinAdsContinue(); });
    gm.UIWinAds = &win;
    gm.winMessage = &message;

    addRatePanels();
    addScreenshotShare(kPhotoIcon, {&pauseButton});
}

}  // namespace

void GAME_Ludo() {
    kit::camera(art::hex(0x14386E));  // the backdrop's edge, for the bars of a wide window
    kit::sprite(nullptr, "Backdrop", "ludo/backdrop", {0, 0, 0}, -10, 6.25f);
    audio::addSingletons();
    audio::addLudoSoundSet();
    // Before the match controller: the screen's own event comes before the match's first.
    kit::node(nullptr, "AdManager").add<AdManager>();
    GameManager& gm = kit::node(nullptr, "GameManager").add<GameManager>();
    buildBoard(gm);
    // A person's finger is for a person's turn only.
    LudoComputer& computer = kit::node(nullptr, "LudoComputer").add<LudoComputer>();
    computer.game = &gm;
    buildPlates(gm, playerCount(MainMenu::howManyPlayers));
    buildTokens(gm, computer);
    buildDice(gm, computer);
    buildPanels(gm);
    auto& stacks = gm.gameObject().add<TokenStacks>();
    stacks.gm = &gm;
    stacks.cell = board::kCell;
    auto& squarePress = gm.gameObject().add<SquarePress>();
    squarePress.game = &gm;
    squarePress.computer = &computer;
    squarePress.cell = board::kCell;
    auto& autoMove = computer.gameObject().add<AutoMove>();
    autoMove.game = &gm;
    autoMove.computer = &computer;
}

}  // namespace layouts
