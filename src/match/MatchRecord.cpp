// SPDX-License-Identifier: MIT
#include "MatchRecord.h"
#include <nlohmann/json.hpp>

namespace match {

// Turns a match record into JSON and back, and counts each seat's luck. tally works from the turns
// when there are some and otherwise from the totals kept with the seat, so a record stored without
// its turns still shows its counts. toJson writes those tallies beside the turns, and fromJson
// reads them back into the kept totals. The end names written here are also what fromJson checks
// against.
const char* endName(End end) {
    switch (end) {
        case End::Finished: return "finished";
        case End::FirstHome: return "firstHome";
        case End::Abandoned: return "abandoned";
    }
    return "finished";
}

// A seat that is not in the record gets all zeros.
Tally MatchRecord::tally(int seat) const {
    if (turns.empty()) {
        const SeatRecord* s = seatOf(seat);
        return s ? s->kept : Tally{};
    }
    Tally t;
    for (const TurnRecord& turn : turns) {
        if (turn.seat != seat) continue;
        ++t.rolls;
        t.sixes += turn.roll == 6;
        // Each pass clears the lowest set bit, so this counts the bits of the mask: 5 (binary 101)
        // becomes 4, then 0, which is 2 captures.
        for (unsigned c = turn.captured; c; c &= c - 1) ++t.captures;
        t.ladders += turn.jump > 0;
        t.snakes += turn.jump < 0;
    }
    return t;
}

const SeatRecord* MatchRecord::seatOf(int seat) const {
    for (const SeatRecord& s : seats)
        if (s.seat == seat) return &s;
    return nullptr;
}

nlohmann::json toJson(const MatchRecord& r) {
    nlohmann::ordered_json seats = nlohmann::ordered_json::array(), turns = nlohmann::ordered_json::array();
    for (const SeatRecord& s : r.seats) {
        // Taken through tally, not from the kept totals, which may be out of step once there are
        // turns.
        const Tally t = r.tally(s.seat);
        nlohmann::ordered_json seat = {
            {"seat", s.seat}, {"name", s.name}, {"level", s.level}, {"rolls", t.rolls}, {"sixes", t.sixes}};
        if (r.game == "ludo")
            seat["captures"] = t.captures;
        else {
            seat["ladders"] = t.ladders;
            seat["snakes"] = t.snakes;
        }
        seats.push_back(seat);
    }
    for (const TurnRecord& t : r.turns) {
        nlohmann::ordered_json turn = {{"seat", t.seat}, {"roll", t.roll}, {"choice", t.choice}, {"after", t.after}};
        // Zero is left out here and for the jump; fromJson puts 0 back for a missing key.
        if (t.captured) turn["captured"] = t.captured;
        if (t.jump) turn["jump"] = t.jump;
        turns.push_back(turn);
    }
    // The seed is written as text because many JSON readers hold numbers as doubles, which are
    // exact only up to 2^53.
    nlohmann::ordered_json j = {
        {"game", r.game}, {"number", r.number},   {"commitment", r.commitment}, {"seed", std::to_string(r.seed)},
        {"date", r.date}, {"seconds", r.seconds}, {"end", endName(r.end)}};
    if (r.game == "snakes") j["board"] = r.board;
    if (r.rigged) j["rigged"] = true;
    j["seats"] = seats;
    j["order"] = r.order;
    j["turns"] = turns;
    return nlohmann::json(j);
}

// Keys read with at are required, those read with value have a default. A missing key, a wrong
// type or a failed check throws, and the catch turns it into an error text and an empty result, so
// a half-read record is not returned.
std::optional<MatchRecord> fromJson(const nlohmann::json& j, std::string& error) {
    try {
        MatchRecord r;
        r.game = j.at("game").get<std::string>();
        if (r.game != "ludo" && r.game != "snakes") throw std::runtime_error("game: neither ludo nor snakes");
        r.number = j.at("number").get<int64_t>();
        r.commitment = j.at("commitment").get<std::string>();
        const std::string seed = j.at("seed").get<std::string>();
        size_t used = 0;
        r.seed = std::stoull(seed, &used);
        // stoull stops at the first character that is not a digit and wraps a negative number
        // round. "12x" uses 2 of 3 characters and is refused here, as is "-1". A seed too large
        // for it throws by itself.
        if (used != seed.size() || seed.empty() || seed[0] == '-') throw std::runtime_error("seed: not a number");
        r.date = j.value("date", "");
        r.seconds = j.value("seconds", 0.0);
        const std::string end = j.value("end", "finished");
        r.end = end == "abandoned" ? End::Abandoned : end == "firstHome" ? End::FirstHome : End::Finished;
        // An unknown word falls through to Finished above, whose name then differs from the text:
        // "paused" is refused, not read as finished.
        if (end != endName(r.end)) throw std::runtime_error("end: " + end);
        r.board = j.value("board", 0);
        r.rigged = j.value("rigged", false);
        // The totals land in the seat's kept tally, which counts only if no turns follow.
        for (const auto& s : j.at("seats"))
            r.seats.push_back({s.at("seat").get<int>(),
                               s.value("name", ""),
                               s.value("level", "person"),
                               {s.value("rolls", 0), s.value("sixes", 0), s.value("captures", 0), s.value("ladders", 0),
                                s.value("snakes", 0)}});
        r.order = j.at("order").get<std::vector<int>>();
        for (const auto& t : j.at("turns"))
            r.turns.push_back({t.at("seat").get<int>(), t.at("roll").get<int>(), t.at("choice").get<int>(),
                               t.at("after").get<int>(), t.value("captured", 0u), t.value("jump", 0)});
        return r;
    } catch (const std::exception& e) {
        error = e.what();
        return std::nullopt;
    }
}

}  // namespace match
