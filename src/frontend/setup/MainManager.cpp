// SPDX-License-Identifier: MIT
#include "MainManager.h"
#include <algorithm>
#include "AiController.h"
#include "ads/AdInfo.h"
#include "ads/AdManager.h"
#include "frontend/Pages.h"
#include "frontend/TouchAreas.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Engine.h"
#include "platform/storage/Prefs.h"
#include "settings/SavedSettings.h"
#include "settings/Stars.h"
#include "snakes/PlayAgain.h"
#include "snakes/PlayerInfo.h"
#include "snakes/SavedSnakesMatch.h"
#include "snakes/SnakesArt.h"

namespace {

// Turns seat and board choices into a running match. awake() trims the characters to the available
// ones and sets the defaults; the setters then keep index, picture and label in step as buttons
// call them. SubmitGame() copies the seats onto the match's pieces, StartGame() settles the board,
// and enableGame() swaps the setup for the match. start() can skip the pages, with replay()
// feeding a stored seating through the same steps. Lookups go through at(), which gives an empty
// value for a bad index, so callers test what they get.
template <class V>
auto at(const V& v, int i) -> typename V::value_type {
    return i >= 0 && size_t(i) < v.size() ? v[size_t(i)] : typename V::value_type{};
}

void show(eng::Component* c, bool on) {
    if (c) c->gameObject().setActive(on);
}

}  // namespace

void MainManager::awake() {
    // No prompt may open over the setup.
    AdInfo::SetStringTo(saved::PopON);
    // From here on an index is a place in the shortened list, not an item number: with 8 free
    // characters and only item 10 unlocked, that one sits at index 8.
    std::vector<eng::SpritePtr> available;
    for (int n = 0; n < int(_playersTemp.size()); ++n)
        if (n < snakes::kFreeCharacters || saved::isPlayerUnlock.get(n) != 0)
            available.push_back(_playersTemp[size_t(n)]);
    _playersTemp = std::move(available);
    if (starLabel) starLabel->text = std::to_string(GetStar());
    PlayerCount(0);
    PlayerChangeIndex(0);
    SelectedPlayerIndex(0);
    SelectedboardSpIndex(0);
}

// Takes the seat count minus one and ignores a value out of range, so the arrows simply stop at
// either end.
void MainManager::PlayerCount(int value) {
    if (value < 0 || value >= kSeats) return;
    for (int i = 0; i < kSeats; ++i) {
        eng::UIImage* back = at(_playersBack, i);
        eng::UIImage* face = at(_players, i);
        eng::GameObject* toggle = at(_playersAiGObj, i);
        if (i > value) {
            show(back, false);
            if (toggle) toggle->setActive(false);
            if (face) face->sprite = nullptr;
            // A removed seat goes back to a person, so it does not return as a computer.
            if (AiController* ai = at(_playersAiController, i)) ai->IsEnable(false);
        } else {
            show(back, true);
            if (toggle) toggle->setActive(true);
            // Compared with the old count, which is why playerCount is assigned only after the
            // loop. Going from 1 to 3 resets seats 2 and 3, while 0 and 1 keep their pictures.
            if (i > playerCount) {
                // A seat added again starts over from its defaults.
                if (back) back->sprite = at(_playersBackTemp, i);
                if (face) face->sprite = at(_playersTemp, i);
            }
        }
    }
    playerCount = value;
    if (PlayerCountLabel) PlayerCountLabel->text = std::to_string(value + 1);
}

// One playerChangeIndex serves all seats, so selecting a seat looks up its picture to bring the
// index to that seat's character. If the picture is not in the list, the index stays as it was.
void MainManager::SelectedPlayerIndex(int value) {
    selectedPlayerIndex = value;
    eng::UIImage* face = at(_players, value);
    if (!face) return;
    for (int k = 0; k < int(_playersTemp.size()); ++k)
        if (_playersTemp[size_t(k)] == face->sprite) {
            PlayerChangeIndex(k);
            return;
        }
}

// Writes to the selected seat, so SelectedPlayerIndex() has to come first when the seat changes.
void MainManager::PlayerChangeIndex(int value) {
    value = frontend::wrapIndex(value, int(_playersTemp.size()));
    playerChangeIndex = value;
    if (eng::UIImage* face = at(_players, selectedPlayerIndex)) face->sprite = at(_playersTemp, value);
}

void MainManager::SelectedboardSpIndex(int value) {
    const int count = int(boardSelectionSp.size());
    value = frontend::wrapIndex(value, count);
    // Board 0 needs no unlock; a locked board can be viewed, but its start button is hidden.
    const bool playable = value == 0 || saved::isBoardUnlock.get(value) != 0;
    if (btnStart) btnStart->setActive(playable);
    frontend::showOnly(boardSelectionSp, value);
    selectedboardSpIndex = value;
}

void MainManager::SubmitGame() {
    for (int i = 0; i < kSeats; ++i) {
        eng::GameObject* piece = at(PlayersPieces, i);
        if (!piece) continue;
        if (i <= playerCount) {
            if (auto* r = piece->get<eng::SpriteRenderer>())
                r->sprite = at(_players, i) ? at(_players, i)->sprite : nullptr;
            if (auto* info = piece->get<PlayerInfo>()) info->isAi = _playersAi[size_t(i)];
            if (eng::SpriteRenderer* back = at(PlayersPiecesBackGround, i))
                back->sprite = at(_playersBack, i) ? at(_playersBack, i)->sprite : nullptr;
            piece->setActive(true);
        } else {
            // Pieces beyond the count are switched off, so a smaller count chosen later leaves
            // none behind.
            piece->setActive(false);
        }
    }
    if (board) board->setActive(true);
    if (character) character->setActive(false);
}

void MainManager::start() {
    // Seats waiting from "Play again" take precedence over a kept match.
    if (auto seats = snakes::takeWaitingSeats())
        replay(*seats);
    else if (match::resumeAsked("snakes"))
        resume();
}

void MainManager::resume() {
    const std::optional<match::SavedMatch> m = snakes::savedMatch();
    std::optional<snakes::Seating> seats = m ? seatingOf(*m) : std::nullopt;
    if (!seats) {
        // Dropping the request leaves the ordinary setup open, with the defaults from awake().
        match::clearResume();
        return;
    }
    replay(*seats, false);
}

// Finds the saved pictures by name. _playersTemp is already trimmed, so a character that is not
// unlocked counts as missing, and one missing picture refuses the whole match.
std::optional<snakes::Seating> MainManager::seatingOf(const match::SavedMatch& m) const {
    auto named = [](const std::vector<eng::SpritePtr>& pictures, const std::string& name) {
        for (const eng::SpritePtr& p : pictures)
            if (p && p->name == name) return p;
        return eng::SpritePtr();
    };
    snakes::Seating s;
    s.board = m.record.board;
    for (const match::SavedSeat& seat : m.seats) {
        const size_t i = size_t(s.seats++);
        s.character[i] = named(_playersTemp, seat.character);
        s.background[i] = named(_playersBackTemp, seat.background);
        s.computer[i] = seat.level == "computer";
        if (!s.character[i] || !s.background[i]) {
            match::refuse("snakes", "a picture this game does not offer");
            return std::nullopt;
        }
    }
    return s;
}

void MainManager::replay(const snakes::Seating& seats, bool newMatch) {
    // The count goes first: it gives added seats default pictures, which would otherwise overwrite
    // the stored ones set below.
    PlayerCount(std::max(seats.seats - 1, 0));
    for (int i = 0; i < seats.seats; ++i) {
        if (eng::UIImage* face = at(_players, i)) face->sprite = seats.character[size_t(i)];
        if (eng::UIImage* back = at(_playersBack, i)) back->sprite = seats.background[size_t(i)];
        _playersAi[size_t(i)] = seats.computer[size_t(i)];
    }
    SelectedboardSpIndex(seats.board);
    SubmitGame();
    chooseBoard();
    // Called directly, without the delay StartGame() uses.
    enableGame(newMatch);
}

void MainManager::chooseBoard() {
    eng::GameObject* preview = at(boardSelectionSp, selectedboardSpIndex);
    if (boardSp && preview)
        if (auto* img = preview->get<eng::UIImage>()) boardSp->sprite = img->sprite;
    saved::SelectedBoard.set(selectedboardSpIndex);
    eng::Prefs::Save();
}

void MainManager::StartGame() {
    chooseBoard();
    // Invoked by name, so "EnableGame" must stay listed in OPS.
    invoke("EnableGame", 0.1f);
}

void MainManager::EnableGame() { enableGame(true); }

void MainManager::enableGame(bool newMatch) {
    AdInfo::SetStringTo(saved::PopOFF);
    if (mainManager) mainManager->setActive(false);
    if (gameManager) gameManager->setActive(true);
    AdManager::OnScreen(&AdManager::HideBanner);
    // A match continued after the app was closed is no new start.
    if (newMatch) AdInfo::gameStartSnake();
}

// A negative num is a purchase and plays the sound; BuyButton passes -Cost with the item's key.
void MainManager::SetStar(int num, const std::string& unlockKey) {
    const int balance = saved::addStars(num, unlockKey);
    if (starLabel) starLabel->text = std::to_string(balance);
    if (num < 0)
        if (auto* purchase = gameObject().get<eng::AudioSource>()) purchase->play();
}

int MainManager::GetStar() const { return saved::stars(); }

void MainManager::ShowStarMenu(bool show) {
    frontend::enableActiveTouchAreas(!show);
    if (starMenu) starMenu->setActive(show);
    AdInfo::CustomEvent("_NoCoins_Select");
}

MainManager* MainManager::current() { return eng::engine().findObjectOfType<MainManager>(); }
