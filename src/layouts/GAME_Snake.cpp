// SPDX-License-Identifier: MIT
// "GAME_Snake": the Snakes & Ladders setup and the match on one screen. The match root starts
// switched off; the setup fills the pieces and switches it on.
#include <string>
#include "EngagementPanels.h"
#include "Kit.h"
#include "OptionButtons.h"
#include "SnakeBoards.h"
#include "SnakeSetup.h"
#include "ads/AdManager.h"
#include "audio/GameClips.h"
#include "audio/SoundSets.h"
#include "engagement/OpenPrompt.h"
#include "platform/art/Palette.h"
#include "platform/audio/AudioSource.h"
#include "platform/input/Focusable.h"
#include "platform/render/Reference.h"
#include "platform/render/Sprite.h"
#include "settings/SceneNames.h"
#include "snakes/BlankDie.h"
#include "snakes/CameraShake.h"
#include "snakes/EndScreen.h"
#include "snakes/GameManagerSnake.h"
#include "snakes/KeyAnimations.h"
#include "snakes/PauseMenu.h"
#include "snakes/PieceStacks.h"
#include "snakes/PlayAgain.h"
#include "snakes/PlayerInfo.h"
#include "snakes/RestartGame.h"
#include "snakes/ResumeBtn.h"
#include "snakes/RollHint.h"
#include "snakes/Seats.h"
#include "snakes/SnakesArt.h"
#include "snakes/Star.h"

namespace layouts {

namespace {

using eng::GameObject;
using eng::Vec3;

constexpr int kSeats = snakes::kSeats;
constexpr float kPieceWidth = 0.42f;
constexpr float kWorldToCanvas = eng::reference::kPixelsPerUnit;
constexpr float kTopRow = 4.0f;  // pause, title, rate and share

// Sorting orders of the match's world pictures, back to front.
enum Order {
    Backdrop = -20,
    Board = 0,
    Pad = 5,
    Shade = 15,
    Marker = 18,
    PieceBack = 20,
    Piece = 21,
    Hud = 30,
    Die = 40,
    Flying = 50
};

eng::SpriteRenderer& rendererOf(GameObject& o) { return *o.get<eng::SpriteRenderer>(); }

GameObject& glideIn(GameObject& o, Vec3 from, float delay, float speed) {
    auto& k = o.add<KeyAnimations>();
    k._dest = o.localPosition;
    k.delayTime = delay;
    k.animSpeed = speed;
    o.localPosition = from;
    return o;
}

PlayerInfo& piece(GameObject& root, int seat, GameObject& starTemplate) {
    Vec3 startPlace{-1.75f + 0.5f * seat, -2.72f, 0};
    GameObject& o = kit::sprite(&root, "Players" + std::to_string(seat), snakes::characterSprite(seat), startPlace,
                                Piece, kPieceWidth * 0.86f);
    // The background must be the piece's first child: the turn icons take it from there.
    GameObject& back = kit::sprite(&o, "PlayersPiecesBackGround", snakes::backgroundSprite(seat), {0, 0, 0}, PieceBack);
    back.localScale = {1 / 0.86f, 1 / 0.86f, 1};
    auto& rank = kit::label(&o, "txtLabel", "0", {0, 0.33f / o.localScale.y, 0}, 0.24f / o.localScale.y,
                            {1, 0.95f, 0.75f, 1}, Piece + 1);
    rank.gameObject().setActive(false);
    // The seat's number on the piece's lower right, so seats are told apart without colour.
    GameObject& badge = kit::sprite(&o, "SeatBadge", "snakes/seat_badge",
                                    {0.17f / o.localScale.x, -0.16f / o.localScale.y, 0}, Piece + 1);
    badge.localScale = {1 / o.localScale.x, 1 / o.localScale.y, 1};
    kit::label(&badge, "Number", std::to_string(seat + 1), {0, -0.01f, 0}, 0.24f, {1, 1, 1, 1}, Piece + 2);
    auto& finishSound = o.add<eng::AudioSource>();
    finishSound.clip = eng::Clips::get(audio::clip::kStarIn);
    auto& p = o.add<PlayerInfo>();
    p.playerNumber = seat;
    p._starObj = &starTemplate;
    p.txtLabel = &rank;
    p.seatBadge = &badge;
    return p;
}

GameObject& worldButton(GameObject& parent, const std::string& name, const std::string& spriteName, Vec3 pos) {
    GameObject& o = kit::touchSprite(&parent, name, spriteName, pos, Hud, 0);
    o.localScale = {0.25f, 0.25f, 0.25f};
    return o;
}

// A canvas panel: dim, card, title and its buttons' row.
GameObject& panelCard(GameObject& panel, float y, float height, const std::string& title) {
    GameObject& card = kit::image(panel, "Card", "snakes/panel", {0, y, 0}, {460, height});
    auto& t = kit::text(card, "Title", title, {0, height / 2 - 58, 0}, {400, 70}, 46, {0.42f, 0.22f, 0.08f, 1});
    t.bold = true;
    t.shadow = false;
    return card;
}

// A line of small print on a card: the dice's commitment, seed and luck.
eng::UIText& smallLine(GameObject& card, const std::string& name, Vec3 pos, int size = 17) {
    auto& t = kit::text(card, name, "", pos, {420, float(size) + 6}, size, {0.45f, 0.32f, 0.2f, 1});
    t.shadow = false;
    return t;
}

GameObject& homeButton(GameObject& parent, Vec3 pos) {
    return kit::button(
        parent, scene::Splash_HOME, "ui/button_blue", pos, {170, 72}, "Home",
        [] { eng::engine().loadScene(scene::Splash_HOME); }, 30);
}

GameObject& restartButton(GameObject& parent, Vec3 pos) {
    GameObject& o = kit::image(parent, "RestartGame", "ui/button_orange", pos, {170, 72});
    o.add<eng::TouchArea>();
    o.add<RestartGame>();
    auto& t = kit::text(o, "Text", "Restart", {0, 4, 0}, {170, 72}, 30);
    t.bold = true;
    return o;
}

}  // namespace

void GAME_Snake() {
    auto& e = eng::engine();
    GameObject& cam = kit::camera({0.16f, 0.42f, 0.32f, 1});
    cam.add<CameraShake>();
    audio::addSingletons();
    audio::addSnakeSoundSet();
    kit::sprite(nullptr, "Backdrop", "snakes/backdrop", {0, 0, 0}, Backdrop, 6.25f);

    // ---- the match ----
    GameObject& root = e.create("gameManager");
    root.setActive(false);
    GameObject& board = kit::sprite(&root, "boardSp", snakes::boardSprite(0), kSnakeBoardCentre, Board);
    GameObject& roadsNode = kit::node(&root, "Roads");
    std::vector<GameObject*> roads = buildSnakeRoads(roadsNode);

    // The top row keeps clear of the mediation banner across the top 50 pixels (0.58 units).
    GameObject& header = kit::sprite(&root, "Title", "snakes/title", {0, kTopRow, 0}, Hud, 3.1f);
    kit::label(&header, "Caption", "Snakes & Ladders", {0, 0.02f / header.localScale.y, 0}, 0.3f / header.localScale.y,
               {1, 0.96f, 0.84f, 1}, Hud + 1);
    glideIn(header, {0, 6.2f, 0}, 0.1f, 5);
    // Right of the middle: the winner's caption takes the space left of it at the end.
    glideIn(kit::sprite(&root, "CloudLeft", "snakes/cloud", {0.8f, 3.5f, 0}, Backdrop + 1, 1.3f), {-4.6f, 3.45f, 0},
            0.3f, 2.5f);
    glideIn(kit::sprite(&root, "CloudRight", "snakes/cloud", {2.35f, 3.75f, 0}, Backdrop + 1, 1.2f), {4.6f, 3.75f, 0},
            0.6f, 2.5f);
    glideIn(kit::sprite(&root, "BushLeft", "snakes/bush", {-2.25f, -4.35f, 0}, Backdrop + 2, 2.4f), {-2.25f, -6.2f, 0},
            0.2f, 4);
    glideIn(kit::sprite(&root, "BushRight", "snakes/bush", {2.3f, -4.45f, 0}, Backdrop + 2, 2.2f), {2.3f, -6.2f, 0},
            0.35f, 4);

    for (int seat = 0; seat < kSeats; ++seat)
        kit::sprite(&root, "StartPad" + std::to_string(seat), "snakes/pad", {-1.75f + 0.5f * seat, -2.72f, 0}, Pad,
                    0.5f);
    GameObject& tapHint =
        kit::label(&root, "TapHint", "Tap anywhere to roll", {0, -3.45f, 0}, 0.33f, {1, 1, 1, 1}, Hud).gameObject();
    tapHint.add<RollHint>();
    // Space or Enter on it is the tap on the board.
    auto& rollKey = tapHint.add<eng::Focusable>();
    rollKey.rank = 1;
    rollKey.size = {2.6f, 0.4f};

    // The current player's card, top left; at the end it shows the winner.
    kit::sprite(&root, "TurnCard", "snakes/turn_card", {-2.32f, 3.26f, 0}, Hud - 1, 1.04f);
    GameObject& iconBack =
        kit::sprite(&root, "PlayerIconBack", snakes::backgroundSprite(0), {-2.32f, 3.29f, 0}, Hud, 0.54f);
    GameObject& icon = kit::sprite(&root, "PlayerIcon", snakes::characterSprite(0), {-2.32f, 3.29f, 0}, Hud + 1, 0.47f);
    auto& playerName = kit::label(&root, "playerName", "", {-2.32f, 2.88f, 0}, 0.15f, {1, 1, 1, 1}, Hud + 2);

    // The star counter, where the stars fly.
    // Above the board's top edge (2.65), so it covers no square; right of the podium's last place.
    kit::sprite(&root, "StarCounter", "snakes/counter", {2.36f, 3.02f, 0}, Hud, 0.98f);
    kit::sprite(&root, "StarIcon", "snakes/star_big", {2.05f, 3.01f, 0}, Hud + 1, 0.38f);
    auto& starLabel = kit::label(&root, "starLabel", "0", {2.5f, 3.0f, 0}, 0.26f, {1, 1, 1, 1}, Hud + 2);

    GameObject& starTemplate = kit::sprite(&root, "_starObj", "snakes/star", {0, 0, 0}, Flying, 0.3f);
    starTemplate.add<Star>();
    starTemplate.setActive(false);

    kit::node(&root, "winners");

    std::vector<PlayerInfo*> players;
    for (int seat = 0; seat < kSeats; ++seat) players.push_back(&piece(root, seat, starTemplate));

    GameObject& marker = kit::sprite(&root, "selectedPlayer", "snakes/marker", {0, 0, 0}, Marker, 0);
    marker.localScale = {1 / players[0]->gameObject().localScale.x, 1 / players[0]->gameObject().localScale.y, 1};

    GameObject& pause = worldButton(root, "hideButtonPause", "snakes/btn_pause", {-2.6f, kTopRow, 0});
    GameObject& rateBtn = worldButton(root, "hideButtonRate", "snakes/btn_rate", {1.95f, kTopRow, 0});
    GameObject& shareBtn = worldButton(root, "hideButtonShare", "snakes/btn_share", {2.62f, kTopRow, 0});
    auto& pauseMenuButton = pause.add<PauseMenu>();
    rateBtn.add<OpenPrompt>().kind = OpenPrompt::Kind::Rate;
    shareBtn.add<OpenPrompt>().kind = OpenPrompt::Kind::Share;

    // The die: its object carries the match controller.
    GameObject& die = kit::sprite(&root, "Dice", "snakes/die0", {0, -1.9f, 0}, Die, 0.56f);
    auto& gm = die.add<GameManagerSnake>();
    die.add<BlankDie>().blank = eng::Sprites::get("snakes/die0");
    auto& endSound = die.add<eng::AudioSource>();
    endSound.clip = eng::Clips::get(audio::clip::kWin);

    // In the roll hint's place, which no person needs any more: once the persons are done, the
    // rest is played out at once. Clear of the banner below.
    GameObject& finishCanvas = kit::canvas("FinishCanvas", 8);
    GameObject& finish = kit::button(finishCanvas, "FinishMatch", "ui/button_green", {0, -3.45f * kWorldToCanvas, 0},
                                     {200, 64}, "Finish", [&gm] { gm.FinishMatch(); });
    finish.setActive(false);
    gm.finishButton = &finish;

    // ---- panels ----
    GameObject& pauseCanvas = kit::canvas("PauseCanvas", 10);
    GameObject& pausePanel = kit::node(&pauseCanvas, "pauseMenu");
    kit::dimmer(pausePanel, "Dim", 0.55f);
    // Taller than the game-over card: the speed sits under the restart and home buttons.
    GameObject& pauseCard = panelCard(pausePanel, -20, 500, "Paused");
    kit::text(pauseCard, "Hint", "Take a breath, the snakes wait.", {0, 105, 0}, {400, 40}, 24, {0.45f, 0.32f, 0.2f, 1})
        .shadow = false;
    GameObject& resume = kit::image(pauseCard, "BtnNo", "ui/button_green", {0, 30, 0}, {300, 90});
    resume.localScale = {0.8f, 0.8f, 0.8f};
    resume.add<eng::TouchArea>();
    auto& resumeBtn = resume.add<ResumeBtn>();
    kit::text(resume, "Text", "Resume", {0, 4, 0}, {300, 90}, 40).bold = true;
    restartButton(pauseCard, {-95, -82, 0});
    homeButton(pauseCard, {95, -82, 0});
    speedButton(pauseCard, {0, -148, 0}, {260, 44}, true);
    gm.diceCommitment = &smallLine(pauseCard, "diceCommitment", {0, -190, 0});
    pausePanel.setActive(false);

    GameObject& overCanvas = kit::canvas("GameOverCanvas", 9);
    GameObject& over = kit::node(&overCanvas, "GameOver");
    auto& end = over.add<EndScreen>();
    end.gm = &gm;
    // The podium row stays in view above the card: the pieces glide there.
    for (int rank = 1; rank <= kSeats; ++rank) {
        float x = (-1.743395f + 0.5f * (rank - 1)) * kWorldToCanvas;
        GameObject& plinth =
            kit::image(over, "Podium" + std::to_string(rank), "snakes/plinth" + std::to_string(std::min(rank, 4)),
                       {x, 2.5f * kWorldToCanvas, 0}, {40, 26});
        plinth.get<eng::UIImage>()->raycastTarget = false;
        end.podium.push_back(&plinth);
    }
    // The turn card above shows the winner once the match is over, under the one crown of the
    // end screen (the podium's first place has its rank number).
    GameObject& crown =
        kit::image(over, "WinnerCrown", "ui/crown", {-2.32f * kWorldToCanvas, 3.82f * kWorldToCanvas, 0}, {52, 40});
    crown.get<eng::UIImage>()->raycastTarget = false;
    auto& caption = kit::text(over, "WinnerCaption", "Winner!", {-0.7f * kWorldToCanvas, 3.62f * kWorldToCanvas, 0},
                              {170, 50}, 34, art::Palette::ink);
    caption.bold = true;
    end.caption = &caption;
    // The whole screen dims, drawn under the pieces and the winner's card so they stay bright.
    GameObject& shade = kit::sprite(&root, "EndShade", "snakes/shade", {0, 0, 0}, Shade, 6.25f);
    shade.get<eng::SpriteRenderer>()->color = {0.02f, 0.08f, 0.06f, 0.55f};
    shade.setActive(false);
    end.shade = &shade;
    // The panel itself takes the finger everywhere, as the dimming shows.
    kit::image(over, "Dim", "", {0, 0, 0}, {540, 864}, {0, 0, 0, 0});
    GameObject& overCard = panelCard(over, -2.95f * kWorldToCanvas + 60, 480, "Game Over");
    kit::text(overCard, "Hint", "Every piece made it home!", {0, 125, 0}, {400, 40}, 26, {0.45f, 0.32f, 0.2f, 1})
        .shadow = false;
    gm.diceReveal = &smallLine(overCard, "diceReveal", {0, 92, 0});
    for (int i = 0; i < kSeats; ++i)
        gm.diceLuck.push_back(
            &smallLine(overCard, "diceLuck" + std::to_string(i + 1), {0, 70.f - 17.f * float(i), 0}, 14));
    kit::button(overCard, "PlayAgain", "ui/button_green", {0, -100, 0}, {360, 76}, "Play again",
                [&gm] { snakes::playAgain(gm); });
    restartButton(overCard, {-100, -185, 0});
    homeButton(overCard, {100, -185, 0});
    over.setActive(false);

    addRatePanels();
    // The photo icon pinned to the pause card's right edge, under its hint and beside its
    // buttons; just above the game-over card. The pause button stays in the picture: switched
    // off, it would drop the panel's timer.
    addScreenshotShare({210, -25, 0}, {&rateBtn, &shareBtn});

    // ---- wiring ----
    gm.hideButtonPause = &pause;
    gm.hideButtonRate = &rateBtn;
    gm.hideButtonShare = &shareBtn;
    gm.Roads = roads;
    for (int f = 1; f <= 6; ++f) gm.sprites.push_back(eng::Sprites::get("snakes/die" + std::to_string(f)));
    gm.Players = players;
    gm.selectedPlayer = &marker;
    gm.GameOver = &over;
    gm.starLabel = &starLabel;
    gm._starObj = &starTemplate;
    gm.PlayerIcon = &rendererOf(icon);
    gm.playerName = &playerName;
    gm.PlayerIconBack = &rendererOf(iconBack);
    gm.pauseMenu = &pausePanel;
    auto& stacks = root.add<PieceStacks>();
    stacks.gm = &gm;
    stacks.cell = kSnakeCell;
    pauseMenuButton.pauseMenu = &pausePanel;
    resumeBtn.pauseMenu = &pausePanel;
    for (GameObject* b : {&pause, &rateBtn, &shareBtn}) resumeBtn.cols.push_back(b->get<eng::TouchArea>());

    SnakeMatch match;
    match.gameManager = &root;
    for (int seat = 0; seat < kSeats; ++seat) {
        match.PlayersPieces[size_t(seat)] = &players[size_t(seat)]->gameObject();
        match.PlayersPiecesBackGround[size_t(seat)] =
            players[size_t(seat)]->gameObject().child("PlayersPiecesBackGround")->get<eng::SpriteRenderer>();
    }
    match.boardSp = &rendererOf(board);
    buildSnakeSetup(match);
    e.create("AdManager").add<AdManager>();
}

}  // namespace layouts
