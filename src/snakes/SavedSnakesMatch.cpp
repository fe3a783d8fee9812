// SPDX-License-Identifier: MIT
#include "SavedSnakesMatch.h"
#include <algorithm>
#include <string>
#include "BoardTables.h"
#include "GameManagerSnake.h"
#include "PlayAgain.h"
#include "PlayerInfo.h"
#include "Seats.h"
#include "platform/render/Sprite.h"
#include "platform/services/UtcClock.h"
#include "platform/storage/Prefs.h"

namespace {

// Turns a running match into a saved record and puts such a record back on the board. saveMatch()
// gathers the ledger, the seats, the random streams, the position and the star counts.
// savedMatch() and takeResume() hand out a record that wrongIn() has vetted, and resumeFrom()
// relies on that vetting: it indexes the lists without checks of its own.
constexpr const char* kGame = "snakes";
constexpr int kGoal = 100;

// What a match draws from besides its dice: the faces shown on the way, the stars of a six and
// of each seat's finish, the camera's shake.
std::vector<std::string> streamNames() {
    // The finish streams are listed for all seats, in play or not: with 8 seats that makes 3 + 8 =
    // 11 names.
    std::vector<std::string> names = {"snakes.dice", "snakes.sixStars", "snakes.cameraShake"};
    for (int seat = 0; seat < snakes::kSeats; ++seat) names.push_back("snakes.finishStars" + std::to_string(seat));
    return names;
}

// What is wrong with the position, or empty.
std::string wrongIn(const match::SavedMatch& m) {
    // The order of the checks matters: keys first, then list lengths, then the seat count, so that
    // the indexing further down stays in range. The first mismatch ends the check.
    const auto& p = m.position;
    for (const char* key : {"turn", "roll", "square", "place", "rate"})
        if (!p.contains(key)) return std::string("no ") + key;
    if (p.at("turn").size() != 1 || p.at("roll").size() != 1 || p.at("rate").size() != 1 ||
        p.at("square").size() != size_t(snakes::kSeats) || p.at("place").size() != size_t(snakes::kSeats))
        return "a list of the wrong length";
    if (m.record.board < 0 || m.record.board >= snakes::kBoardCount) return "board";
    const int seats = int(m.seats.size());
    if (seats < 1 || seats > snakes::kSeats) return "seats";
    for (int i = 0; i < seats; ++i) {
        const match::SavedSeat& s = m.seats[size_t(i)];
        if (s.seat != i || (s.level != "person" && s.level != "computer")) return "seat";
        if (!eng::Sprites::get(s.character) || !eng::Sprites::get(s.background)) return "a picture the game has not";
    }
    int finished = 0;
    // A place of 0 means still playing, so only finished pieces put theirs in this list.
    std::vector<int> places;
    for (int i = 0; i < snakes::kSeats; ++i) {
        const int square = p.at("square")[size_t(i)], place = p.at("place")[size_t(i)];
        if (square < 0 || square > kGoal || place < 0 || place > seats || (i >= seats && (square || place)))
            return "squares";
        if (place) {
            if (square != kGoal) return "a finished piece off the goal";
            places.push_back(place);
            ++finished;
        }
    }
    // Sorted, the places must run 1, 2, 3 without a gap or a repeat: 3 and 1 sort to 1 and 3, and
    // the second is refused because it is not 2.
    std::sort(places.begin(), places.end());
    for (int i = 0; i < finished; ++i)
        if (places[size_t(i)] != i + 1) return "places";
    // Saved at a hand-on: two seats at least still play.
    if (finished > std::max(seats - 2, 0) || p.at("rate")[0] != finished + 1) return "finished";
    // The seat to move must be in play and not finished. A roll of 0 is accepted; resumeFrom()
    // then leaves the die's picture alone.
    const int turn = p.at("turn")[0], roll = p.at("roll")[0];
    if (turn < 0 || turn >= seats || p.at("place")[size_t(turn)] || roll < 0 || roll > 6) return "turn";
    return {};
}

}  // namespace

namespace snakes {

std::optional<match::SavedMatch> savedMatch() { return match::kept(kGame, streamNames(), wrongIn); }

std::optional<match::SavedMatch> takeResume() { return match::takeResume(kGame, streamNames(), wrongIn); }

}  // namespace snakes

void GameManagerSnake::saveMatch() {
    // The hand-on to the first seat, at the start, follows no move.
    if (!ledger_.open() || ledger_.record().turns.empty()) return;
    // Shared, because saved_ holds on to the very record that is written out below.
    auto m = std::make_shared<match::SavedMatch>();
    m->game = kGame;
    m->began = ledger_.began();
    m->savedAt = eng::UtcClock::now();
    m->record = ledger_.record();
    m->rolled = ledger_.rolled();
    const snakes::Seating seating = snakes::seatingOf(*this);
    auto name = [](const eng::SpritePtr& sprite) { return sprite ? sprite->name : std::string(); };
    for (int i = 0; i < seating.seats; ++i)
        m->seats.push_back({i, seating.computer[size_t(i)] ? "computer" : "person", "P" + std::to_string(i + 1),
                            name(seating.character[size_t(i)]), name(seating.background[size_t(i)])});
    for (const std::string& name : streamNames()) m->streams[name] = eng::RandomSource::make(name).state();
    const snakes::MatchState state = matchState();
    m->position["turn"] = {state.turn};
    m->position["roll"] = {state.roll};
    m->position["square"].assign(state.square.begin(), state.square.end());
    m->position["place"].assign(state.place.begin(), state.place.end());
    m->position["rate"] = {rate};
    m->handed = starsHanded_;
    m->paid = starsPaid_;
    saved_ = m;
    match::keep(*m);
    eng::Prefs::Save();
}

void GameManagerSnake::resumeFrom(const match::SavedMatch& m) {
    const auto& p = m.position;
    for (const auto& [name, state] : m.streams) eng::RandomSource::make(name).restore(state);
    ledger_.resume(m.record, m.rolled, m.began);
    for (int i = 0; i < playerCount; ++i) {
        PlayerInfo& piece = *Players[size_t(i)];
        const int square = p.at("square")[size_t(i)], place = p.at("place")[size_t(i)];
        // Equal counters are what atRest() looks for; a difference would read as a walk still
        // under way.
        piece.PlayerPos = piece.exPlayerPos = square;
        piece.finish = place > 0;
        piece.PlayerRate(place);
        // Square k lies at Roads[k - 1], so square 40 uses Roads[39]. Square 0 has no entry, and
        // its piece stays where it is.
        if (square > 0) piece.gameObject().setPosition(Roads[size_t(square - 1)]->position());
    }
    // A loop of its own, so that all pieces have their squares before the first square is sorted.
    for (int i = 0; i < playerCount; ++i) SortPlayer(Players[size_t(i)]->PlayerPos);
    rate = p.at("rate")[0];
    index = p.at("turn")[0];
    Number = p.at("roll")[0];
    // Face 1 is sprites[0], so a saved 6 shows sprites[5].
    if (dieRenderer && Number > 0 && Number <= int(sprites.size())) dieRenderer->sprite = sprites[size_t(Number - 1)];
    // Stars that flew after the save and were paid already come round again: they are not
    // paid twice.
    starsHanded_ = starsArrived_ = m.handed;
    starsPaid_ = m.paid;
    saved_ = std::make_shared<match::SavedMatch>(m);
    // Comes last, when the turn, the roll, the pieces and the star counts are all back in place.
    NextTurn();
}
