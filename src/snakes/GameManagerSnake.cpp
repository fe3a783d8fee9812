// SPDX-License-Identifier: MIT
#include "GameManagerSnake.h"
#include <algorithm>
#include <string>
#include <utility>
#include "BoardTables.h"
#include "PlayerInfo.h"
#include "SavedSnakesMatch.h"
#include "ads/AdInfo.h"
#include "ads/AdManager.h"
#include "audio/SoundManagerSnake.h"
#include "engagement/Rate/RateManager.h"
#include "engagement/Share/OxShare.h"
#include "match/MatchSpeed.h"
#include "match/PanelSequence.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Engine.h"
#include "platform/core/Rig.h"
#include "platform/input/Pointer.h"
#include "platform/render/UI.h"
#include "platform/storage/Prefs.h"
#include "settings/GameSettings.h"
#include "settings/SavedSettings.h"
#include "settings/Stars.h"

namespace {
constexpr int kFaceChanges = 10;
const eng::Vec3 kDiePlace{0, -1.9f, 0};

void playSound(int clip) {
    if (auto* s = SoundManagerSnake::current()) s->PlaySound(clip);
}
}  // namespace

void GameManagerSnake::awake() {
    Orlix::OxRate::RateManager::OnScreenButtons.subscribe(this, [this](bool show) {
        if (show)
            ShowButtons();
        else
            HideButtons();
    });
}

void GameManagerSnake::onDestroy() { Orlix::OxRate::RateManager::OnScreenButtons.unsubscribe(this); }

void GameManagerSnake::start() {
    match::playAtChosenSpeed();
    SetStar(0);
    dieRenderer = gameObject().get<eng::SpriteRenderer>();
    enter(snakes::Phase::Waiting);
    // The setup has seated a match kept to continue: it goes on where its last turn ended.
    const std::optional<match::SavedMatch> saved = snakes::takeResume();
    if (!saved) {
        Index(0);
        if (selectedPlayer && !Players.empty() && Players[index])
            selectedPlayer->setPosition(Players[index]->gameObject().position());
    }
    rate = 1;
    playerCount = int(std::count_if(Players.begin(), Players.end(),
                                    [](PlayerInfo* p) { return p && p->gameObject().activeInHierarchy(); }));
    SelectedBoard = saved ? saved->record.board : saved::SelectedBoard.get();
    if (saved) {
        resumeFrom(*saved);
    } else {
        std::vector<match::SeatRecord> seats;
        for (int i = 0; i < playerCount && i < int(Players.size()); ++i)
            if (Players[size_t(i)])
                seats.push_back({i, Players[size_t(i)]->name(), Players[size_t(i)]->isAi ? "computer" : "person", {}});
        // One draw from the run's stream is the match's seed; its rolls come from that alone.
        ledger_.begin("snakes", dice_, std::move(seats), SelectedBoard);
        // A new match takes the place of one kept to continue.
        match::forget("snakes");
        eng::Prefs::Save();
    }
    _checkTime = float(eng::engine().clock.time) + 1;
    AdManager::OnScreen(&AdManager::ResumeGame);
    // The offers keep their own pace: a faster match brings no more of them.
    invokeSteady("ShowRate", settings::game().delayShowRateUs2);
    invokeSteady("ShowShare", settings::game().delayShowSharePromo2);
}

void GameManagerSnake::onDisable() {
    ledger_.leave();
    // Stars still flying when the screen goes are lost, a match continued later included.
    if (saved_ && saved_->paid < saved_->handed) {
        saved_->paid = saved_->handed;
        if (saved_->over)
            match::forget("snakes");
        else
            match::keep(*saved_);
        eng::Prefs::Save();
    }
    AdManager::OnScreen(&AdManager::DestroyBan);
    AdManager::OnScreen(&AdManager::DestroyBan_Med);
    AdManager::OnScreen(&AdManager::DestroyAppOpen);
}

// A match of computers only asks nobody: it plays on to its end.
void GameManagerSnake::ShowRate() {
    if (anyPerson()) AdManager::OnScreen(&AdManager::ShowRate);
}
void GameManagerSnake::ShowShare() {
    if (anyPerson()) AdManager::OnScreen(&AdManager::ShowShare);
}

bool GameManagerSnake::anyPerson() const {
    return std::any_of(Players.begin(), Players.end(),
                       [](const PlayerInfo* p) { return p && p->gameObject().activeInHierarchy() && !p->isAi; });
}

snakes::MatchState GameManagerSnake::matchState() const {
    snakes::MatchState m;
    m.board = SelectedBoard;
    m.squares = squareCount();
    m.seats = playerCount;
    m.turn = index;
    m.roll = Number;
    m.phase = phase();
    for (size_t i = 0; i < Players.size() && i < size_t(snakes::kSeats); ++i)
        if (const PlayerInfo* p = Players[i]) {
            m.square[i] = p->PlayerPos;
            m.place[i] = p->PlayerRate();
        }
    m.stars = starsHanded_;
    return m;
}

snakes::Phase GameManagerSnake::phase() const {
    using snakes::Phase;
    return Win ? Phase::Over : Rolling ? Phase::Rolling : DiceTime ? Phase::Waiting : Phase::Moving;
}

void GameManagerSnake::enter(snakes::Phase phase) {
    using snakes::Phase;
    DiceTime = phase == Phase::Waiting;
    Rolling = phase == Phase::Rolling;
    Win = phase == Phase::Over;
}

void GameManagerSnake::Index(int value) {
    PlayerInfo* current = index < int(Players.size()) ? Players[index] : nullptr;
    if (!current) return;

    snakes::MatchState m = matchState();
    const auto jump = snakes::landed(m);
    if (std::exchange(landing_, false) && jump) noteJump(m.square[size_t(index)], *jump);
    if (jump) {
        if (jump->kind == snakes::JumpKind::Ladder)
            current->Ladders(jump->to - 1);
        else
            current->Snakes(jump->to - 1);
        // A climb onto the goal finishes the piece now, and that finish passes the turn; finishing
        // it later, after the turn had already passed, would pass it a second time and could move
        // the wrong piece with a roll under way.
        if (m.square[size_t(index)] >= m.squares) {
            current->Finish();
            return;
        }
    }
    SortPlayer(current->PlayerPos);
    snakes::handOn(m, value);
    index = m.turn;
    NextTurn();
}

void GameManagerSnake::NextTurn() {
    if (Players.empty()) return;
    snakes::MatchState m = matchState();
    snakes::skipFinished(m);
    index = m.turn;
    _checkTime = float(eng::engine().clock.time) + 1;
    enter(snakes::Phase::Waiting);
    PlayerInfo* current = Players[index];
    if (selectedPlayer) {
        selectedPlayer->setParent(&current->gameObject());
        selectedPlayer->localPosition = {0, 0, 0};
    }
    showIcons(*current);
    // Kept when the frame's moves are over: a finish hands out its stars after it passed the turn.
    saveAsked_ = true;
}

void GameManagerSnake::showIcons(const PlayerInfo& piece) {
    const eng::GameObject& o = piece.gameObject();
    if (auto* own = o.get<eng::SpriteRenderer>(); own && PlayerIcon) PlayerIcon->sprite = own->sprite;
    // Only a typed name shows: a seat without one looks as it always did.
    if (playerName) playerName->text = piece.name() == piece.label() ? "" : piece.name();
    if (!PlayerIconBack) return;
    // The piece's background: the first renderer below it in hierarchy order.
    for (auto& child : o.children())
        if (auto* r = child->activeSelf() ? child->getInChildren<eng::SpriteRenderer>() : nullptr) {
            PlayerIconBack->sprite = r->sprite;
            return;
        }
}

void GameManagerSnake::lateUpdate() {
    if (std::exchange(saveAsked_, false)) saveMatch();
    auto& clock = eng::engine().clock;
    if (finishButton && finishButton->activeSelf() != canFinish()) finishButton->setActive(!finishButton->activeSelf());
    if (phase() != snakes::Phase::Waiting || clock.timeScale == 0 || Players.empty()) return;
    gameObject().setPosition(kDiePlace);
    gameObject().localRotation = 0;
    if (dieRenderer) dieRenderer->setEnabled(true);

    // While a panel is up (or on its way) the die holds: neither a person's tap nor a computer
    // seat may spend the turn without a roll. Letting the wait end there cost a turn for every
    // pause, and a computer's turns ran out one after the other behind the panel.
    if (!saved::PopOFF.held()) return;
    if (std::exchange(finishAsked_, false)) {
        playOut();
        return;
    }
    // A computer seat rolls on the first waiting frame of its turn (within the second of
    // _checkTime in any steady frame loop); tying it to that second alone would stall the turn
    // after a frame of a second or more. A person rolls with a tap that lands on no button and
    // no panel: the tap on pause, resume, rate or share is that button's alone.
    auto& input = eng::engine().input;
    bool roll = Players[index]->isAi || (input.pointerUp() && !eng::Pointer::releaseTaken());
    if (!roll) return;
    enter(snakes::Phase::Rolling);
    startRoutine(rotateRoll());
    SetRoll();
    playSound(snake_clip::Dice);
}

eng::Routine GameManagerSnake::rotateRoll() {
    // A frame is longer than the wait, so the spin takes a step a frame; a faster match takes
    // as many a frame as its speed, and the spin still ends with the roll.
    constexpr int kSteps = 45;
    for (int i = 0; i < kSteps;) {
        for (int k = std::max(1, int(eng::engine().clock.speed)); k > 0 && i < kSteps; --k, ++i) {
            gameObject().localRotation -= 30;
            gameObject().localPosition.x += 0.01f;
        }
        co_await eng::wait(0.02f);
    }
}

void GameManagerSnake::SetRoll() {
    riggedFace_ = eng::Rig::next("snakes");
    facesShown_ = 0;
    for (int i = 1; i <= kFaceChanges; ++i) invoke("SetNumber", i * 0.1f);
    invoke("SetMove", 1.8f);
}

void GameManagerSnake::SetNumber() {
    if (sprites.empty()) return;
    // The faces on the way are for show; the last one is the match's roll.
    int i = dice_.range(0, int(sprites.size()));
    if (++facesShown_ == kFaceChanges) i = countedRoll(riggedFace_) - 1;
    if (dieRenderer) dieRenderer->sprite = sprites[size_t(i)];
    Number = i + 1;
}

void GameManagerSnake::SetMove() {
    PlayerInfo* current = Players[index];
    pos = current->PlayerPos;
    snakes::MatchState m = matchState();
    snakes::rolled(m, Number);
    current->PlayerPos = m.square[size_t(index)];
    noteRoll(index, Number, current->PlayerPos);
    landing_ = true;
    current->NextMove();
    invoke("sort", 0.3f);
    if (dieRenderer) dieRenderer->setEnabled(false);
    if (phase() == snakes::Phase::Rolling) enter(snakes::Phase::Moving);
    if (Number == 6) {
        if (auto* s = SoundManagerSnake::current()) s->PlaySounds(snake_clip::SixChime, snake_clip::SixCheer);
        int k = stars_.range(1, 4);
        handOutStars(k);
        for (int i = 0; i < k; ++i) invoke("CreateStar", i / 5.f);
    }
}

void GameManagerSnake::sort() { SortPlayer(pos); }

void GameManagerSnake::SortPlayer(int posToSort) {
    if (posToSort < 1 || posToSort > squareCount()) return;
    std::vector<PlayerInfo*> here;
    for (PlayerInfo* p : Players)
        if (p && p->gameObject().activeInHierarchy() && !p->finish && p->PlayerPos == posToSort) here.push_back(p);
    if (here.empty()) return;
    eng::Vec3 anchor = Roads[size_t(posToSort - 1)]->position();
    here[0]->gameObject().setPosition(anchor);
    float n = float(here.size());
    for (size_t j = 1; j < here.size(); ++j) {
        float k = float((j + 1) / 2);
        float side = j % 2 == 1 ? -1.f : 1.f;  // second to the left, third to the right, ...
        eng::GameObject& o = here[j]->gameObject();
        o.setPosition({anchor.x + side * (0.1f + k * 0.2f / n), o.position().y, 0});
    }
}

void GameManagerSnake::HideButtons() {
    for (eng::GameObject* b : {hideButtonPause, hideButtonRate, hideButtonShare})
        if (b) b->setActive(false);
}

void GameManagerSnake::ShowButtons() {
    for (eng::GameObject* b : {hideButtonPause, hideButtonRate, hideButtonShare})
        if (b) b->setActive(true);
}

bool GameManagerSnake::canFinish() const {
    if (finishAsked_ || phase() == snakes::Phase::Over || Players.empty() || eng::engine().clock.timeScale == 0 ||
        !saved::PopOFF.held())
        return false;
    return std::none_of(Players.begin(), Players.end(), [](const PlayerInfo* p) {
        return p && p->gameObject().activeInHierarchy() && !p->isAi && !p->finish;
    });
}

void GameManagerSnake::FinishMatch() {
    if (canFinish()) finishAsked_ = true;
}

int GameManagerSnake::countedRoll(std::optional<int> rigged) {
    return std::clamp(ledger_.roll(rigged), 1, int(sprites.size()));
}

void GameManagerSnake::noteRoll(int seat, int face, int square) { ledger_.turn({seat, face, seat, square, 0, 0}); }

void GameManagerSnake::noteJump(int square, const snakes::Jump& jump) {
    ledger_.landed(square, jump.kind == snakes::JumpKind::Ladder ? 1 : -1);
}

void GameManagerSnake::playOut() {
    snakes::MatchState m = matchState();
    int stars = 0;
    auto finishSeat = [&](int seat) {
        snakes::finish(m, seat);
        stars += Players[size_t(seat)]->drawFinishStars();
    };
    for (;;) {
        // The roll as a played one makes it: ten faces shown from the die's stream, then the
        // match's dice give the one that counts, and the record keeps it.
        const auto rigged = eng::Rig::next("snakes");
        const int faces = int(sprites.size());
        for (int i = 0; i < kFaceChanges; ++i) dice_.range(0, faces);
        const int face = countedRoll(rigged);
        const int seat = m.turn;
        snakes::rolled(m, face);
        noteRoll(seat, face, m.square[size_t(seat)]);
        if (face == 6) stars += stars_.range(1, 4);
        if (const auto jump = snakes::landed(m)) noteJump(m.square[size_t(seat)], *jump);
        if (m.square[size_t(seat)] >= m.squares) {
            finishSeat(seat);
            const snakes::AfterFinish after = snakes::afterFinish(m);
            if (after == snakes::AfterFinish::LastWalksHome) finishSeat(snakes::lastSeat(m));
            if (after != snakes::AfterFinish::PlayOn) break;
        }
        snakes::handOn(m, seat + 1);
        snakes::skipFinished(m);
    }
    // Nothing is left to fly: the stars go straight to the balance.
    handOutStars(stars);
    SetStar(stars);
    const eng::Vec3 goal = Roads[size_t(m.squares - 1)]->position();
    for (int seat = 0; seat < m.seats; ++seat) {
        PlayerInfo& p = *Players[size_t(seat)];
        if (p.finish) continue;
        p.PlayerPos = p.exPlayerPos = m.square[size_t(seat)];
        p.finish = true;
        p.gameObject().setPosition(goal);
        p.PlayerRate(m.place[size_t(seat)]);
    }
    index = m.turn;
    Number = m.roll;
    CheckForEndGame();
}

void GameManagerSnake::SetRate(PlayerInfo* pi) {
    snakes::MatchState m = matchState();
    const int place = snakes::finish(m, pi->playerNumber);
    pi->PlayerRate(place);
    rate = place + 1;
    CheckForEndGame();
}

void GameManagerSnake::CheckForEndGame() {
    const snakes::MatchState m = matchState();
    switch (snakes::afterFinish(m)) {
        case snakes::AfterFinish::PlayOn: Index(index + 1); return;
        case snakes::AfterFinish::LastWalksHome: {
            // The last piece walks home by itself: no roll, no jumps, no turns.
            PlayerInfo* last = Players[size_t(snakes::lastSeat(m))];
            enter(snakes::Phase::Moving);
            if (dieRenderer) dieRenderer->setEnabled(false);
            last->PlayerPos = squareCount();
            last->NextMove();
            return;
        }
        case snakes::AfterFinish::Over: break;
    }

    enter(snakes::Phase::Over);
    std::vector<int> order;
    for (int place = 1; place <= m.seats; ++place)
        for (int seat = 0; seat < m.seats; ++seat)
            if (m.place[size_t(seat)] == place) order.push_back(seat);
    ledger_.finish(order);
    // An ended match is not offered again; stars still flying keep it until they land.
    if (saved_ && starsPaid_ < starsHanded_) {
        saved_->over = true;
        saved_->handed = starsHanded_;
        saved_->paid = starsPaid_;
        match::keep(*saved_);
        eng::Prefs::Save();
    } else {
        saved_.reset();
        match::forget("snakes");
        eng::Prefs::Save();
    }
    if (diceReveal) diceReveal->text = "Dice seed " + std::to_string(ledger_.record().seed);
    const std::vector<std::string> luck = ledger_.luckLines();
    for (size_t i = 0; i < diceLuck.size(); ++i)
        if (diceLuck[i]) diceLuck[i]->text = i < luck.size() ? luck[i] : "";
    if (dieRenderer) dieRenderer->setEnabled(false);
    if (selectedPlayer) selectedPlayer->setActive(false);
    if (const int first = snakes::winner(m); first >= 0) showIcons(*Players[size_t(first)]);
    for (PlayerInfo* p : Players)
        if (p && p->gameObject().activeInHierarchy()) p->EndAnim();
    if (auto* own = gameObject().get<eng::AudioSource>()) own->play();
    if (pauseMenu) pauseMenu->setActive(false);
    HideButtons();
    // The end shows the last screenshot rather than the board under the podium.
    match::openPanel(*this, "_GameOver", "gameOverUI", match::Shot::OfferLast, &AdInfo::gameOverSnake);
}

void GameManagerSnake::showCommitment() {
    if (diceCommitment) diceCommitment->text = "Dice commitment " + ledger_.shortCommitment();
}

void GameManagerSnake::gameOverUI() { match::showPanel(*this, GameOver, "showAdIn"); }

void GameManagerSnake::showAdIn() {
    AdManager::OnScreen(&AdManager::ShowInt);
    AdManager::OnScreen(&AdManager::Release);
    HideButtons();
}

void GameManagerSnake::SetStar(int num) {
    // A match continued after a kill hands out again the stars of the moves after its save:
    // those already paid before the kill are not paid twice.
    starsArrived_ += num;
    const int pay = std::clamp(starsArrived_ - starsPaid_, 0, std::max(num, 0));
    starsPaid_ += pay;
    if (saved_ && pay > 0) {
        saved_->paid = starsPaid_;
        if (saved_->over && starsPaid_ >= saved_->handed) {
            saved_.reset();
            match::forget("snakes");
        } else {
            match::keep(*saved_);
        }
    }
    // One commit: the balance and the saved match that counts the stars as paid.
    const int stars = saved::addStars(pay);
    if (starLabel) starLabel->text = std::to_string(stars);
}

void GameManagerSnake::CreateStar() {
    if (!_starObj) return;
    eng::GameObject& star = eng::engine().instantiate(*_starObj, _starObj->parent());
    star.setPosition({0, 0, 0});
    star.localRotation = 0;
    star.setActive(true);
}

void GameManagerSnake::inspect(eng::Fields& f) const {
    ENG_FOR_EACH(ENG_FIELD, hideButtonPause, hideButtonRate, hideButtonShare, Roads, sprites, dieRenderer, Number,
                 DiceTime, Win, Rolling, Players, selectedPlayer, rate, playerCount, GameOver, starLabel, _starObj,
                 PlayerIcon, PlayerIconBack, pauseMenu, finishButton, diceCommitment, diceReveal, diceLuck, playerName,
                 SelectedBoard, index, _checkTime, pos)
}
