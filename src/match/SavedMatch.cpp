// SPDX-License-Identifier: MIT
#include "SavedMatch.h"
#include <algorithm>
#include <cmath>
#include <cstdio>
#include "MatchDice.h"
#include "platform/core/Engine.h"
#include "platform/core/Json.h"
#include "platform/core/Log.h"
#include "platform/storage/Prefs.h"
#include "settings/SavedSettings.h"
#include "settings/Stars.h"

namespace match {

namespace {

// Far beyond any match: a bigger count is no match of ours, and would take long to replay.
constexpr uint64_t kMostDraws = 10'000'000;
// Bounds both star counts, which also keeps the subtraction in settleStars far from overflowing an
// int.
constexpr int kMostStars = 100'000;

// Any name but "ludo" leads to the Snakes & Ladders text, so callers must pass one of the two
// names in kGames.
const eng::SavedText& keyOf(const std::string& game) {
    return game == "ludo" ? saved::SavedMatchLudo : saved::SavedMatchSnake;
}

const char* const kGames[] = {"ludo", "snakes"};

// The pending "Continue match" request, empty when there is none. It lives with the engine and not
// in the saved settings, so a restart forgets it.
struct Asked {
    std::string game;
};

uint64_t number(const eng::Json& j) {
    const std::string text = j.get<std::string>();
    size_t used = 0;
    const uint64_t n = std::stoull(text, &used);
    // stoull stops at the first character that is no digit and accepts a minus sign: "12x" would
    // read as 12 and "-1" would wrap to the largest value. Both are refused here.
    if (used != text.size() || text.empty() || text[0] == '-') throw std::runtime_error("not a number: " + text);
    return n;
}

eng::Json toJson(const SavedMatch& m) {
    eng::Json seats = eng::Json::array(), streams = eng::Json::object();
    for (const SavedSeat& s : m.seats) {
        eng::Json seat = {{"seat", s.seat}, {"level", s.level}, {"name", s.name}};
        // Empty pictures are left out, and fromJson reads a missing one back as empty.
        if (!s.character.empty()) seat["character"] = s.character;
        if (!s.background.empty()) seat["background"] = s.background;
        seats.push_back(seat);
    }
    for (const auto& [name, st] : m.streams)
        streams[name] = {{"seed", std::to_string(st.seed)}, {"draws", std::to_string(st.draws)}};
    return {{"version", SavedMatch::kVersion},
            {"game", m.game},
            {"began", m.began},
            {"savedAt", m.savedAt},
            {"rolled", std::to_string(m.rolled)},
            {"seats", seats},
            {"streams", streams},
            {"position", m.position},
            {"handed", m.handed},
            {"paid", m.paid},
            {"over", m.over},
            {"record", match::toJson(m.record)}};
}

// Reports every problem by throwing, as at() and get() do for a missing field or a wrong type, so
// that readSaved can refuse the match in one place whatever is damaged.
SavedMatch fromJson(const eng::Json& j, const std::string& game) {
    if (j.at("version").get<int>() != SavedMatch::kVersion) throw std::runtime_error("version");
    SavedMatch m;
    m.game = j.at("game").get<std::string>();
    if (m.game != game) throw std::runtime_error("a match of another game");
    m.began = j.at("began").get<double>();
    m.savedAt = j.at("savedAt").get<double>();
    // describe turns the time since savedAt into an int, which is undefined for a value that is
    // not finite.
    if (!std::isfinite(m.began) || !std::isfinite(m.savedAt)) throw std::runtime_error("time");
    m.rolled = number(j.at("rolled"));
    for (const auto& s : j.at("seats"))
        m.seats.push_back({s.at("seat").get<int>(), s.at("level").get<std::string>(), s.at("name").get<std::string>(),
                           s.value("character", ""), s.value("background", "")});
    for (const auto& [name, st] : j.at("streams").items()) {
        const eng::RandomState state{number(st.at("seed")), number(st.at("draws"))};
        if (state.draws > kMostDraws) throw std::runtime_error("stream " + name);
        m.streams[name] = state;
    }
    m.position = j.at("position").get<std::map<std::string, std::vector<int>>>();
    m.handed = j.at("handed").get<int>();
    m.paid = j.at("paid").get<int>();
    if (m.handed < 0 || m.paid < 0 || m.handed > kMostStars || m.paid > kMostStars) throw std::runtime_error("stars");
    m.over = j.at("over").get<bool>();
    std::string error;
    auto record = match::fromJson(j.at("record"), error);
    if (!record) throw std::runtime_error("record: " + error);
    m.record = std::move(*record);
    if (m.record.game != game) throw std::runtime_error("record of another game");
    // The commitment is worked out again from the stored seed and number, so a record in which one
    // of the three was altered alone does not pass as the same match.
    if (m.record.commitment != commitment(m.record.seed, m.record.number))
        throw std::runtime_error("its dice's commitment");
    // Every completed move noted its one roll.
    if (m.rolled != m.record.turns.size() || m.rolled > kMostDraws) throw std::runtime_error("rolls");
    if (m.seats.size() != m.record.seats.size()) throw std::runtime_error("seats");
    return m;
}

}  // namespace

// forget only sets the text, so Save is needed to write the removal out now; otherwise the same
// match could be read and refused again at the next start.
void refuse(const std::string& game, const std::string& why) {
    eng::Log::warning("Saved match: the " + game + " match kept to continue cannot be used (" + why +
                      "); a new one starts");
    forget(game);
    eng::Prefs::Save();
}

std::optional<SavedMatch> readSaved(const std::string& game) {
    const std::string text = keyOf(game).get();
    // forget leaves an empty text behind, so this is the normal case of no match and is not
    // logged.
    if (text.empty()) return std::nullopt;
    const eng::Json j = eng::Json::parse(text, nullptr, false);
    if (j.is_discarded()) {
        refuse(game, "not JSON");
        return std::nullopt;
    }
    try {
        return fromJson(j, game);
    } catch (const std::exception& e) {
        refuse(game, e.what());
        return std::nullopt;
    }
}

std::optional<SavedMatch> kept(const std::string& game, const std::vector<std::string>& streams, PositionCheck check) {
    std::optional<SavedMatch> m = readSaved(game);
    // A match that is over stays in place, neither resumed nor refused, because settleStars still
    // needs its star counts.
    if (!m || m->over) return std::nullopt;
    std::string why = check(*m);
    // The game's own finding comes first; the stream names are compared only while there is none.
    // A stream the game did not list refuses the match.
    for (const auto& [name, state] : m->streams)
        if (why.empty() && std::find(streams.begin(), streams.end(), name) == streams.end()) why = "stream " + name;
    if (!why.empty()) {
        refuse(game, why);
        return std::nullopt;
    }
    return m;
}

std::optional<SavedMatch> takeResume(const std::string& game, const std::vector<std::string>& streams,
                                     PositionCheck check) {
    // A request for the other game is left standing for that game's screen to take.
    if (!resumeAsked(game)) return std::nullopt;
    // Cleared before the match is read, so that one refused by kept is not asked for again.
    clearResume();
    return kept(game, streams, check);
}

void keep(const SavedMatch& m) { keyOf(m.game).set(toJson(m).dump()); }

void forget(const std::string& game) {
    if (!keyOf(game).get().empty()) keyOf(game).set("");
}

int64_t highestSavedNumber() {
    int64_t highest = 0;
    for (const char* game : kGames) {
        // Read as plain JSON and not through readSaved, which would forget a damaged match as a
        // side effect. So even a match that cannot be continued keeps its number from being given
        // out again, as long as the number itself is readable.
        const eng::Json j = eng::Json::parse(keyOf(game).get(), nullptr, false);
        if (j.is_object() && j.contains("record") && j["record"].is_object() && j["record"].contains("number") &&
            j["record"]["number"].is_number_integer())
            highest = std::max(highest, j["record"]["number"].get<int64_t>());
    }
    return highest;
}

void askResume(const std::string& game) { eng::engine().own<Asked>().game = game; }

bool resumeAsked(const std::string& game) { return eng::engine().own<Asked>().game == game; }

void clearResume() { eng::engine().own<Asked>().game.clear(); }

void settleStars() {
    for (const char* game : kGames) {
        std::optional<SavedMatch> m = readSaved(game);
        if (!m) continue;
        // Having handed out 7 and paid 4, the match is owed 3; paid then becomes 7, so the next
        // start owes nothing. It is worked out before the match is forgotten or changed.
        const int owed = m->handed - m->paid;
        if (m->over) {
            forget(game);
        } else if (owed > 0) {
            // Set before the write below, so that the new balance and the raised count go out
            // together. Written apart, a stop in between could pay the stars twice or lose them.
            m->paid = m->handed;
            keep(*m);
        }
        // One commit: the balance and the match that counts the stars as paid.
        if (owed > 0)
            saved::addStars(owed);
        else
            eng::Prefs::Save();
    }
}

std::string describe(const SavedMatch& m, double now) {
    // A clock that was set back would give a negative age; it reads as "just now".
    const double ago = std::max(0.0, now - m.savedAt);
    char when[48];
    if (ago < 60)
        std::snprintf(when, sizeof when, "just now");
    else if (ago < 3600)
        std::snprintf(when, sizeof when, "%d min ago", int(ago / 60));
    else if (ago < 48 * 3600)
        std::snprintf(when, sizeof when, "%d h ago", int(ago / 3600));
    else
        std::snprintf(when, sizeof when, "%d days ago", int(ago / 86400));
    // Hours run up to 48, so the day count starts at 2 and needs no singular: 150,000 seconds
    // reads "41 h ago", 200,000 reads "2 days ago".
    const int seats = int(m.seats.size());
    const bool ludo = m.game == "ludo";
    return std::string(ludo ? "Ludo" : "Snakes & Ladders") + " · " + std::to_string(seats) +
           (ludo         ? " players"
            : seats == 1 ? " seat"
                         : " seats") +
           " · " + when;
}

}  // namespace match
