// SPDX-License-Identifier: MIT
#include "PlayAgain.h"
#include "GameManagerSnake.h"
#include "PlayerInfo.h"
#include "platform/core/Engine.h"
#include "platform/render/SpriteRenderer.h"
#include "settings/SavedSettings.h"

namespace snakes {

namespace {
// Lives from the press until the reopened screen's setup takes it; it goes with the world.
struct Waiting {
    std::optional<Seating> seats;
};
std::optional<Seating>& waiting() { return eng::engine().own<Waiting>().seats; }

eng::SpritePtr backgroundOf(const eng::GameObject& piece) {
    // Switched-off children are passed over; the first active child that yields a renderer
    // decides.
    for (auto& child : piece.children())
        if (auto* r = child->activeSelf() ? child->getInChildren<eng::SpriteRenderer>() : nullptr) return r->sprite;
    return nullptr;
}
}  // namespace

Seating seatingOf(const GameManagerSnake& gm) {
    Seating s;
    s.board = saved::SelectedBoard.get();
    for (size_t i = 0; i < gm.Players.size() && i < size_t(kSeats); ++i) {
        const PlayerInfo* p = gm.Players[i];
        // Seats run without a gap from 0, so the first piece that is off ends the count: pieces 0
        // to 2 on and 3 off give 3 seats.
        if (!p || !p->gameObject().activeSelf()) break;
        if (auto* r = p->gameObject().get<eng::SpriteRenderer>()) s.character[i] = r->sprite;
        s.background[i] = backgroundOf(p->gameObject());
        s.computer[i] = p->isAi;
        ++s.seats;
    }
    return s;
}

void playAgain(const GameManagerSnake& gm) {
    // Read before the load, while the pieces it is copied from still stand.
    waiting() = seatingOf(gm);
    auto& e = eng::engine();
    e.clock.timeScale = 1;
    e.loadScene(e.activeScene());
}

// The exchange empties the slot, so a second call gets nothing until playAgain fills it again.
std::optional<Seating> takeWaitingSeats() { return std::exchange(waiting(), std::nullopt); }

}  // namespace snakes
