// SPDX-License-Identifier: MIT
#include "MatchStore.h"
#include <sqlite3.h>
#include <algorithm>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/storage/Prefs.h"
#include "platform/storage/SqliteStatement.h"

namespace match {

namespace {

// The records of a run whose settings are not on disk (tests, a store that cannot be opened yet).
struct Memory : std::map<int64_t, nlohmann::json> {};

// An INTEGER PRIMARY KEY is SQLite's own row key, so the highest number, the ordering and the
// trimming all go along it. The summary has its own column so that a list need not load and parse
// the turns.
constexpr const char* kSchema =
    "CREATE TABLE IF NOT EXISTS matches(number INTEGER PRIMARY KEY NOT NULL, summary TEXT NOT NULL, "
    "record TEXT NOT NULL)";

// Closes the connection when it goes, also after a failed open, which can still leave a handle.
// The functions below declare it before their statements, so it is destroyed after them;
// sqlite3_close refuses while a statement is still open.
struct Db {
    sqlite3* db = nullptr;
    ~Db() { sqlite3_close(db); }
};

using Statement = eng::SqliteStatement;

// Call it before anything else uses the connection, since the next call can replace SQLite's
// message; add() reports first and rolls back afterwards for that reason.
void fail(sqlite3* db, const std::string& what) {
    eng::Log::warningOnce("Kept matches: cannot " + what + " (" + (db ? sqlite3_errmsg(db) : "no file") + ")");
}

// A connection a call long: the file is the one truth, whatever the settings store did to it.
std::unique_ptr<Db> connect() {
    const std::string path = eng::Prefs::filePath();
    // No path means the settings live in memory only. That is no failure, so nothing is logged and
    // the callers turn to Memory.
    if (path.empty()) return nullptr;
    auto d = std::make_unique<Db>();
    if (sqlite3_open_v2(path.c_str(), &d->db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) != SQLITE_OK) {
        fail(d->db, "open " + path);
        return nullptr;
    }
    // Waits up to two seconds for another connection's lock instead of failing at once as busy.
    sqlite3_busy_timeout(d->db, 2000);
    // The synchronous setting belongs to the connection, not the file, so each open has to set it
    // again.
    if (sqlite3_exec(d->db, "PRAGMA journal_mode=DELETE; PRAGMA synchronous=FULL", nullptr, nullptr, nullptr) !=
            SQLITE_OK ||
        sqlite3_exec(d->db, kSchema, nullptr, nullptr, nullptr) != SQLITE_OK) {
        fail(d->db, "open its table");
        return nullptr;
    }
    return d;
}

// Built by the same toJson as the full record, so the two columns differ only in the turns.
nlohmann::json summaryOf(const MatchRecord& r) {
    nlohmann::json j = toJson(r);
    j.erase("turns");
    return j;
}

std::optional<MatchRecord> parse(const std::string& text) {
    const nlohmann::json j = nlohmann::json::parse(text, nullptr, false);
    std::string error;
    if (j.is_discarded()) return std::nullopt;
    // A summary was stored without its turns, so an empty list is put in before fromJson reads it.
    nlohmann::json withTurns = j;
    if (!withTurns.contains("turns")) withTurns["turns"] = nlohmann::json::array();
    return fromJson(withTurns, error);
}

// The kept records, oldest first: their summaries or, with `turns`, whole; only `number` when given.
std::vector<MatchRecord> rows(bool turns, std::optional<int64_t> number = std::nullopt) {
    std::vector<MatchRecord> out;
    auto d = connect();
    if (!d) {
        if (!eng::Prefs::filePath().empty()) return out;
        std::string error;
        for (auto& [n, j] : eng::Engine::get().own<Memory>())
            if (auto r = fromJson(j, error); r && (!number || n == *number)) {
                // Memory holds whole records, so the turns are cut here to give what the summary
                // column would.
                if (!turns) r->turns.clear();
                out.push_back(*r);
            }
        return out;
    }
    Statement q;
    const std::string sql = std::string("SELECT ") + (turns ? "record" : "summary") + " FROM matches" +
                            (number ? " WHERE number = " + std::to_string(*number) : "") + " ORDER BY number";
    if (sqlite3_prepare_v2(d->db, sql.c_str(), -1, &q.s, nullptr) != SQLITE_OK) {
        fail(d->db, "read");
        return out;
    }
    while (sqlite3_step(q.s) == SQLITE_ROW) {
        // The pointer is good only until the next step, so the text is parsed at once. A row that
        // gives no record is skipped and the others still come.
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(q.s, 0));
        if (auto r = text ? parse(text) : std::nullopt) out.push_back(*r);
    }
    return out;
}

}  // namespace

int64_t MatchStore::nextNumber() {
    auto d = connect();
    if (!d) {
        auto& memory = eng::Engine::get().own<Memory>();
        // The map is sorted by number, so its last key is the highest.
        return memory.empty() ? 1 : memory.rbegin()->first + 1;
    }
    Statement q;
    // max() over an empty table is NULL, which coalesce turns into 0, so the first match gets 1;
    // with 7 as the highest the next is 8.
    if (sqlite3_prepare_v2(d->db, "SELECT coalesce(max(number), 0) + 1 FROM matches", -1, &q.s, nullptr) != SQLITE_OK ||
        sqlite3_step(q.s) != SQLITE_ROW)
        return 1;
    return sqlite3_column_int64(q.s, 0);
}

void MatchStore::add(const MatchRecord& record) {
    auto d = connect();
    if (!d) {
        auto& memory = eng::Engine::get().own<Memory>();
        memory[record.number] = toJson(record);
        while (memory.size() > size_t(kKept)) memory.erase(memory.begin());
        return;
    }
    const std::string summary = summaryOf(record).dump(), full = toJson(record).dump();
    // One commit: the new record in, the oldest beyond the limit out.
    bool ok = sqlite3_exec(d->db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) == SQLITE_OK;
    if (ok) {
        Statement put;
        ok = sqlite3_prepare_v2(d->db, "INSERT OR REPLACE INTO matches(number, summary, record) VALUES(?1, ?2, ?3)", -1,
                                &put.s, nullptr) == SQLITE_OK;
        if (ok) {
            sqlite3_bind_int64(put.s, 1, record.number);
            // SQLITE_STATIC makes SQLite read the string in place without a copy, so summary and
            // full must outlive the step.
            sqlite3_bind_text(put.s, 2, summary.data(), int(summary.size()), SQLITE_STATIC);
            sqlite3_bind_text(put.s, 3, full.data(), int(full.size()), SQLITE_STATIC);
            ok = sqlite3_step(put.s) == SQLITE_DONE;
        }
    }
    // The oldest beyond the limit, found along the key: no scan of the records.
    const std::string trim =
        "DELETE FROM matches WHERE number < (SELECT number FROM matches ORDER BY number DESC "
        "LIMIT 1 OFFSET " +
        std::to_string(kKept - 1) + ")";
    // With matches 1 to 1001 kept, the offset of 999 from the top lands on 2, and only 1 goes.
    // With fewer than 1,000 the subquery is NULL, and a comparison with NULL deletes nothing.
    ok = ok && sqlite3_exec(d->db, trim.c_str(), nullptr, nullptr, nullptr) == SQLITE_OK;
    ok = ok && sqlite3_exec(d->db, "COMMIT", nullptr, nullptr, nullptr) == SQLITE_OK;
    if (!ok) {
        fail(d->db, "keep match " + std::to_string(record.number));
        // A failed BEGIN opened no transaction, and some errors make SQLite roll back by itself;
        // only one still open is rolled back here.
        if (!sqlite3_get_autocommit(d->db)) sqlite3_exec(d->db, "ROLLBACK", nullptr, nullptr, nullptr);
    }
}

std::vector<MatchRecord> MatchStore::summaries() {
    std::vector<MatchRecord> out = rows(false);
    std::reverse(out.begin(), out.end());
    return out;
}

std::optional<MatchRecord> MatchStore::record(int64_t number) {
    std::vector<MatchRecord> found = rows(true, number);
    if (found.empty()) return std::nullopt;
    return std::move(found.front());
}

std::vector<MatchRecord> MatchStore::all() { return rows(true); }

}  // namespace match
