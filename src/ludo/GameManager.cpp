// SPDX-License-Identifier: MIT
#include "GameManager.h"
#include <algorithm>
#include <utility>
#include "MainMenu.h"
#include "Rules.h"
#include "SavedLudoMatch.h"
#include "SeatSettings.h"
#include "TokenCode.h"
#include "ads/AdInfo.h"
#include "ads/AdManager.h"
#include "audio/MusicController.h"
#include "audio/SoundManager.h"
#include "match/MatchSpeed.h"
#include "platform/core/Application.h"
#include "platform/core/Engine.h"
#include "platform/core/Json.h"
#include "platform/core/Log.h"
#include "platform/core/Rig.h"
#include "platform/input/Button.h"
#include "platform/render/UI.h"
#include "platform/storage/Prefs.h"
#include "platform/tween/Tween.h"

using namespace ludo;
using eng::GameObject;

namespace {

void show(GameObject* o, bool on) {
    if (o) o->setActive(on);
}

void setInteractable(eng::Button* b, bool on) {
    if (b) b->interactable = on;
}

const char* turnWord(int colour) { return colour >= 0 ? kTurn[colour] : "NONE"; }

}  // namespace

int GameManager::players() { return MainMenu::howManyPlayers; }

// Null when the token slot is empty or the object has no such component, so callers test the
// result.
TokenCodeBase* GameManager::codeOf(int k) const { return token[k] ? token[k]->get<TokenCodeBase>() : nullptr; }

ludo::Board GameManager::rulesBoard() const {
    // A square is its object; every square named "Star" is safe.
    std::array<std::vector<Board::Square>, kColours> paths;
    // The object's address is the key, so an object listed in several colours' paths becomes one
    // shared square.
    for (int c = 0; c < kColours; ++c)
        for (GameObject* sq : PathBlocks[c]) paths[c].push_back({intptr_t(sq), sq && sq->name == "Star"});
    return Board::fromPaths(paths);
}

ludo::MatchState GameManager::matchState() const {
    MatchState m;
    m.players = playerCount(players());
    m.turn = colourOfTurn(playTurn);
    m.steps = Steps;
    m.home = totAtHome;
    // Who finished first is left out: the computer colours' search plays on as if nobody had.
    return m;
}

// ---- inspector and named operations ----

void GameManager::inspect(eng::Fields& f) const {
    auto perColour = [&](const std::string& prefix, const std::string& suffix, const auto& family) {
        for (int c = 0; c < kColours; ++c) f(prefix + kColourName[c] + suffix, family[c]);
    };
    auto perToken = [&](const std::string& suffix, const auto& family) {
        for (int k = 0; k < kTokens; ++k) f(tokenName(k) + suffix, family[k]);
    };
    perColour("tot", "AtHome", totAtHome);
    perColour("active", "", active);
    perToken("_Border", Border);
    perToken("_Pos", Pos);
    perToken("_BTN", BTN);
    perColour("Win", "", Win);
    f("playTurn", playTurn);
    f("diceRoll", diceRoll);
    f("DiceRollButton", DiceRollButton);
    perColour("DicePos", "", DicePos);
    f("curPlayer", curPlayer);
    f("curPlayerName", curPlayerName);
    perToken("", token);
    perToken("_Steps", Steps);
    f("selectDiceNumAn", selectDiceNumAn);
    for (int i = 0; i < 6; ++i) f("dice" + std::to_string(i + 1) + "_Roll", diceFace[i]);
    for (int c = 0; c < kColours; ++c) f(std::string(kColourLower[c]) + "PathBlocks", PathBlocks[c]);
    f("randomNo", eng::Json{{"source", "ludo"}});
    f("UIPause", UIPause);
    f("UIGameOver", UIGameOver);
    f("UIWinAds", UIWinAds);
    f("winMessage", winMessage);
    f("WinAd1", WinAd1);
    f("WinAd2", WinAd2);
    f("diceCommitment", diceCommitment);
    f("diceReveal", diceReveal);
    f("diceLuck", diceLuck);
}

bool GameManager::call(const std::string& op) {
    if (callListed(op)) return true;
    if (op == "PlayersNotInitialized") {
        startRoutine(PlayersNotInitialized());
        return true;
    }
    for (int k = 0; k < kTokens; ++k)
        if (op == tokenName(k) + "_UI") {
            move(k);
            return true;
        }
    return false;
}

// ---- set-up ----

// The player count is the menu's; it reads in the inspector whichever screen opened first.
void GameManager::awake() { MainMenu::registerStatics(); }

void GameManager::onDisable() {
    ledger_.leave();
    AdManager::OnScreen(&AdManager::DestroyBan);
    AdManager::OnScreen(&AdManager::DestroyBan_Med);
    AdManager::OnScreen(&AdManager::DestroyAppOpen);
}

void GameManager::start() {
    // Opened without a count (straight from a push message or the command line), the screen
    // plays the full board: a four-player match, kept for a retry.
    MainMenu::howManyPlayers = playerCount(MainMenu::howManyPlayers);
    // A match continued after the app was closed is no new start.
    const std::optional<match::SavedMatch> saved = takeResume();

    if (!saved) AdInfo::gameStartLudo();
    match::playAtChosenSpeed();
    if (MusicController::Music) MusicController::Music->BG_menu();
    eng::Application::vSyncCount = 1;
    eng::Application::targetFrameRate = 30;
    randomNo = eng::RandomSource::make("ludo");
    for (GameObject* face : diceFace) show(face, false);
    for (int k = 0; k < kTokens; ++k)
        if (token[k]) Pos[k] = token[k]->position();
    for (GameObject* b : Border) show(b, false);
    for (GameObject* w : Win) show(w, false);

    board_ = rulesBoard();
    if (saved) {
        resumeFrom(*saved);
        placeDice();
    } else {
        const int n = players();
        std::vector<match::SeatRecord> seats;
        for (int c : turnOrder(n)) {
            const auto level = seatLevel(c);
            seats.push_back({c, seatName(c, kColourName[c]), level ? levelName(*level) : "person", {}});
        }
        // One draw from the run's stream is the match's seed; its rolls come from that alone.
        ledger_.begin("ludo", randomNo, std::move(seats));
        // A new match takes the place of one kept to continue.
        match::forget("ludo");
        eng::Prefs::Save();
        const int first = MatchState::start(n).turn;
        playTurn = kTurn[first];
        for (int c = 0; c < kColours; ++c) show(active[c], c == first);
        // Two players start with the dice where the layout put it.
        if (n != 2 && diceRoll && DicePos[first]) diceRoll->setPosition(DicePos[first]->position());
    }
    for (int k = 0; k < kTokens; ++k)
        if (!inPlay(colourOf(k), players())) show(token[k], false);
}

// ---- dice and turn cycle ----

void GameManager::DiceRoll() {
    SoundManager::play(SoundManager::diceAudioSource);
    setInteractable(DiceRollButton, false);
    selectDiceNumAn = std::clamp(ledger_.roll(eng::Rig::next("ludo")), 1, 6);
    for (int i = 0; i < 6; ++i) show(diceFace[i], i + 1 == selectDiceNumAn);
    startRoutine(PlayersNotInitialized());
}

eng::Routine GameManager::PlayersNotInitialized() {
    co_await eng::wait(0.7f);
    const int c = colourOfTurn(playTurn);
    if (c < 0) co_return;
    const unsigned offered = offers(board_, matchState(), selectDiceNumAn);
    for (int i = 0; i < ludo::kTokensPerColour; ++i) {
        const int k = c * ludo::kTokensPerColour + i;
        show(Border[k], offered & (1u << i));
        setInteractable(BTN[k], offered & (1u << i));
    }
    // A colour that does not play with this count keeps the turn.
    if (offered || !inPlay(c, players())) co_return;
    passTurn();
}

void GameManager::passTurn() {
    MatchState m = matchState();
    ledger_.turn({m.turn, selectDiceNumAn, -1, 0, 0, 0});
    TurnEnd end;
    pass(m, &end);
    ended_ = {end, m.turn};
    InitDice();
}

void GameManager::InitDice() {
    setInteractable(DiceRollButton, true);
    for (GameObject* face : diceFace) show(face, false);
    if (moving_ >= 0) {
        if (auto* code = codeOf(moving_)) code->arrive();
        moving_ = -1;
    }
    const std::optional<Ended> ended = std::exchange(ended_, std::nullopt);
    // A turn the rules ended: first the finishing order, then the captured tokens go home.
    finishingChecks(ended && ended->how.passedFinished);
    if (ended) {
        for (int k = 0; k < kTokens; ++k)
            if (ended->how.captured & (1u << k)) sendHome(k);
        playTurn = turnWord(ended->turn);
    }
    if (const int mover = moverToken(); mover >= 0) curPlayer = TokenCodeBase::Col[mover];
    placeDice();
    selectDiceNumAn = 0;
    if (ended) saveMatch();
}

// Moves the dice and the turn indicator to the current colour, then switches off all token buttons
// and borders in play until the next roll offers them.
void GameManager::placeDice() {
    const int n = players();
    const int c = colourOfTurn(playTurn);
    if (c >= 0 && inPlay(c, n)) {
        if (diceRoll && DicePos[c]) diceRoll->setPosition(DicePos[c]->position());
        for (int i = 0; i < kColours; ++i) show(active[i], i == c);
    }
    for (int k = 0; k < kTokens; ++k)
        if (inPlay(colourOf(k), n)) {
            setInteractable(BTN[k], false);
            show(Border[k], false);
        }
}

// ---- the move ----

void GameManager::move(int k) {
    const int c = colourOf(k);
    const auto& path = PathBlocks[c];
    const int n = int(path.size()), d = selectDiceNumAn;
    int& s = Steps[k];
    SoundManager::play(SoundManager::playerAudioSource);
    for (int i = c * ludo::kTokensPerColour; i < (c + 1) * ludo::kTokensPerColour; ++i) {
        show(Border[i], false);
        setInteractable(BTN[i], false);
    }
    auto squares = [&](int from, int count) {
        std::vector<eng::Vec3> points;
        for (int i = from; i < from + count; ++i) points.push_back(path[i]->position());
        return points;
    };
    // A press out of turn is answered like a roll that is too long.
    const MoveKind kind = playTurn == kTurn[c] ? moveKind(s, n, d) : MoveKind::PastHouse;
    if (kind == MoveKind::StayInYard) return;
    if (kind == MoveKind::PastHouse) {
        eng::Log::info("You need " + std::to_string(n - s) + " to enter into the house.");
        int others = 0;
        for (int i = c * ludo::kTokensPerColour; i < (c + 1) * ludo::kTokensPerColour; ++i)
            if (i != k) others += Steps[i];
        if (others == 0 && d != 6) passTurn();
        return;
    }
    MatchState m = matchState();
    TurnEnd end;
    play(board_, m, k, d, &end);
    ledger_.turn({c, d, k, m.steps[k], end.captured, 0});
    // The mover's step and the house count change now, the rest when the move has ended.
    const int from = s;
    s = m.steps[k];
    playTurn = turnWord(m.turn);
    ended_ = {end, m.turn};
    if (kind == MoveKind::EnterHouse) {
        sendMove(k, squares(from, d));
        totAtHome[c] = m.home[c];
        eng::Log::info("Cool !!");
        if (BTN[k]) BTN[k]->setEnabled(false);
        return;
    }
    curPlayerName = playerName(k);
    sendMove(k, kind == MoveKind::LeaveYard ? squares(0, 1) : squares(from, d));
}

void GameManager::sendMove(int k, const std::vector<eng::Vec3>& points) {
    if (points.empty() || !token[k]) return;  // only a press with no roll (d = 0) gets here
    eng::MoveArgs args{.speed = 300,
                       .time = 1.5f,
                       .ease = eng::Ease::elastic,
                       .loop = eng::Loop::none,
                       .onComplete = {*this, "InitDice"}};
    if (points.size() > 1)
        args.path = points;
    else
        args.position = points.front();
    if (auto* code = codeOf(k)) code->expectLast(PathBlocks[colourOf(k)][Steps[k] - 1]);
    moving_ = k;
    eng::Tween::MoveTo(*token[k], args);
}

// ---- capture ----

int GameManager::moverToken() const {
    for (int k = 0; k < kTokens; ++k)
        if (curPlayerName == playerName(k)) return k;
    return -1;  // "none": nobody has moved yet
}

void GameManager::sendHome(int k) {
    SoundManager::play(SoundManager::dismissalAudioSource);
    if (token[k]) token[k]->setPosition(Pos[k]);
    TokenCodeBase::Col[k] = "none";
    Steps[k] = 0;
}
