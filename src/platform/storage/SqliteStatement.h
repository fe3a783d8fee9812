// SPDX-License-Identifier: MIT
#pragma once
// A prepared SQLite statement finalized when it goes out of scope, so every early return of a
// query stays leak-free.
#include <sqlite3.h>

namespace eng {

struct SqliteStatement {
    sqlite3_stmt* s = nullptr;
    SqliteStatement() = default;
    SqliteStatement(const SqliteStatement&) = delete;
    SqliteStatement& operator=(const SqliteStatement&) = delete;
    ~SqliteStatement() { sqlite3_finalize(s); }
};

}  // namespace eng
