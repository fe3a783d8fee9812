// SPDX-License-Identifier: MIT
#include "platform/storage/PrefsFile.h"
#include "platform/storage/SqliteStatement.h"

#include <sqlite3.h>

#include <limits>

namespace eng {

namespace {

// The exact text SQLite keeps for our table; any other layout is not ours.
constexpr const char* kSchema =
    "CREATE TABLE prefs(key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL, ival INTEGER, sval TEXT)";

constexpr const char* kUpsert =
    "INSERT INTO prefs(key, type, ival, sval) VALUES(?1, ?2, ?3, ?4) "
    "ON CONFLICT(key) DO UPDATE SET type = excluded.type, ival = excluded.ival, sval = excluded.sval";

using Statement = SqliteStatement;

std::string columnText(sqlite3_stmt* s, int col) {
    const auto* p = reinterpret_cast<const char*>(sqlite3_column_text(s, col));
    return p ? std::string(p, static_cast<size_t>(sqlite3_column_bytes(s, col))) : std::string();
}

}  // namespace

PrefsFile::Result PrefsFile::fail(int rc, const std::string& what) const {
    const int primary = rc & 0xff;
    Result r;
    r.status = (primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB) ? Status::Damaged : Status::Unavailable;
    r.detail = what + ": " + sqlite3_errstr(rc);
    if (db_) {
        const std::string msg = sqlite3_errmsg(db_);
        if (msg != sqlite3_errstr(rc)) r.detail += " (" + msg + ")";
    }
    return r;
}

PrefsFile::Result PrefsFile::open(const std::string& filePath, Rows& rows, std::vector<Skipped>& skipped) {
    close();
    int rc = sqlite3_open_v2(filePath.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    if (rc != SQLITE_OK) return fail(rc, "open");
    sqlite3_extended_result_codes(db_, 1);
    sqlite3_busy_timeout(db_, 2000);
    // SQLite quietly falls back to read-only when the file or its folder refuses writing.
    readOnly_ = sqlite3_db_readonly(db_, "main") == 1;

    // The rollback journal works on read-only and full disks where WAL cannot; FULL makes every
    // commit durable before it returns.
    if ((rc = sqlite3_exec(db_, "PRAGMA journal_mode=DELETE", nullptr, nullptr, nullptr)) != SQLITE_OK)
        return fail(rc, "journal mode");
    if ((rc = sqlite3_exec(db_, "PRAGMA synchronous=FULL", nullptr, nullptr, nullptr)) != SQLITE_OK)
        return fail(rc, "synchronous");

    {
        Statement check;
        // The full check: the quick one never compares the table with its index, so a damaged key
        // name would pass and the key vanish without a word. On a store this small it costs well
        // under a millisecond.
        if ((rc = sqlite3_prepare_v2(db_, "PRAGMA integrity_check(1)", -1, &check.s, nullptr)) != SQLITE_OK)
            return fail(rc, "check");
        rc = sqlite3_step(check.s);
        if (rc != SQLITE_ROW) return fail(rc, "check");
        const std::string verdict = columnText(check.s, 0);
        if (verdict != "ok") return {Status::Damaged, "check: " + verdict};
    }

    Result r = checkSchema();
    if (!r.ok()) return r;
    if (!readOnly_ && hasTable_ && (rc = sqlite3_prepare_v2(db_, kUpsert, -1, &upsert_, nullptr)) != SQLITE_OK)
        return fail(rc, "prepare");
    r = load(rows, skipped);
    writable_ = r.ok() && !readOnly_;
    return r;
}

PrefsFile::Result PrefsFile::checkSchema() {
    int rc;
    {
        Statement find;
        if ((rc = sqlite3_prepare_v2(db_, "SELECT sql FROM sqlite_master WHERE type = 'table' AND name = 'prefs'", -1,
                                     &find.s, nullptr)) != SQLITE_OK)
            return fail(rc, "schema");
        rc = sqlite3_step(find.s);
        if (rc == SQLITE_ROW) {
            if (columnText(find.s, 0) != kSchema) return {Status::Damaged, "schema: unexpected table layout"};
            hasTable_ = true;
            return {};
        }
        if (rc != SQLITE_DONE) return fail(rc, "schema");
    }
    {
        Statement count;
        if ((rc = sqlite3_prepare_v2(db_, "SELECT count(*) FROM sqlite_master WHERE tbl_name <> 'matches'", -1,
                                     &count.s, nullptr)) != SQLITE_OK)
            return fail(rc, "schema");
        if ((rc = sqlite3_step(count.s)) != SQLITE_ROW) return fail(rc, "schema");
        if (sqlite3_column_int64(count.s, 0) != 0) return {Status::Damaged, "schema: the file holds other data"};
    }
    // A new file, or one holding only the kept matches (their own table, src/match/MatchStore): it
    // has no values yet, and gets its table with the first write, in the
    // same commit (one durable commit on a first start, not two).
    return {};
}

PrefsFile::Result PrefsFile::load(Rows& rows, std::vector<Skipped>& skipped) {
    if (!hasTable_) return {};
    Statement q;
    int rc = sqlite3_prepare_v2(db_, "SELECT key, type, ival, sval FROM prefs", -1, &q.s, nullptr);
    if (rc != SQLITE_OK) return fail(rc, "read");
    while ((rc = sqlite3_step(q.s)) == SQLITE_ROW) {
        // Storage classes first: reading a column as text or as a number converts it, and a blob
        // key read as text would then pass for the text key it spells.
        const int keyClass = sqlite3_column_type(q.s, 0), typeClass = sqlite3_column_type(q.s, 1),
                  ivalClass = sqlite3_column_type(q.s, 2), svalClass = sqlite3_column_type(q.s, 3);
        const std::string key = columnText(q.s, 0);
        if (keyClass != SQLITE_TEXT) {
            skipped.push_back({key, true});
            continue;
        }
        const sqlite3_int64 type = sqlite3_column_int64(q.s, 1);
        PrefsValue v;
        bool valid = false;
        if (typeClass == SQLITE_INTEGER) {
            if (type == static_cast<int>(PrefsValue::Type::Int) && ivalClass == SQLITE_INTEGER) {
                const sqlite3_int64 n = sqlite3_column_int64(q.s, 2);
                valid = n >= std::numeric_limits<int>::min() && n <= std::numeric_limits<int>::max();
                v.type = PrefsValue::Type::Int;
                v.i = static_cast<int>(n);
            } else if (type == static_cast<int>(PrefsValue::Type::Text) && svalClass == SQLITE_TEXT) {
                valid = true;
                v.type = PrefsValue::Type::Text;
                v.s = columnText(q.s, 3);
            }
        }
        if (valid)
            rows[key] = std::move(v);
        else
            skipped.push_back({key});
    }
    if (rc != SQLITE_DONE) return fail(rc, "read");
    return {};
}

PrefsFile::Result PrefsFile::write(const std::vector<Row>& rows) {
    if (!db_ || !writable_) return {Status::Unavailable, "write: not open for writing"};
    int rc = sqlite3_exec(db_, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK) return fail(rc, "begin");
    Result r;
    const bool creating = !hasTable_;
    if (creating && (rc = sqlite3_exec(db_, kSchema, nullptr, nullptr, nullptr)) != SQLITE_OK)
        r = fail(rc, "create table");
    if (r.ok() && creating && (rc = sqlite3_prepare_v2(db_, kUpsert, -1, &upsert_, nullptr)) != SQLITE_OK)
        r = fail(rc, "prepare");
    for (const auto& [key, value] : rows) {
        if (!r.ok()) break;
        sqlite3_reset(upsert_);
        sqlite3_clear_bindings(upsert_);
        sqlite3_bind_text(upsert_, 1, key->data(), static_cast<int>(key->size()), SQLITE_STATIC);
        sqlite3_bind_int(upsert_, 2, static_cast<int>(value->type));
        if (value->type == PrefsValue::Type::Int)
            sqlite3_bind_int(upsert_, 3, value->i);
        else
            sqlite3_bind_text(upsert_, 4, value->s.data(), static_cast<int>(value->s.size()), SQLITE_STATIC);
        if ((rc = sqlite3_step(upsert_)) != SQLITE_DONE) {
            r = fail(rc, "write");
            break;
        }
    }
    sqlite3_reset(upsert_);
    if (r.ok() && (rc = sqlite3_exec(db_, "COMMIT", nullptr, nullptr, nullptr)) != SQLITE_OK) r = fail(rc, "commit");
    if (!r.ok() && !sqlite3_get_autocommit(db_)) sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
    if (creating && r.ok()) {
        hasTable_ = true;
    } else if (creating) {  // the table went with the rollback; the statement over it goes too
        sqlite3_finalize(upsert_);
        upsert_ = nullptr;
    }
    return r;
}

void PrefsFile::close() {
    sqlite3_finalize(upsert_);
    upsert_ = nullptr;
    if (db_) sqlite3_close(db_);
    db_ = nullptr;
    readOnly_ = false;
    writable_ = false;
    hasTable_ = false;
}

}  // namespace eng
