// SPDX-License-Identifier: MIT
#pragma once
// The SQLite file behind the saved settings: opening, checking, reading every row and writing a batch
// of rows in one transaction. Each step says whether it failed because the file is damaged (its
// contents cannot be trusted) or because it is unavailable (the disk, the folder or the permissions
// refuse), because the store treats the two very differently.
#include "platform/storage/PrefsValue.h"

#include <map>
#include <string>
#include <utility>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace eng {

class PrefsFile {
public:
    enum class Status { Ok, Damaged, Unavailable };
    struct Result {
        Status status = Status::Ok;
        std::string detail;
        bool ok() const { return status == Status::Ok; }
    };
    using Row = std::pair<const std::string*, const PrefsValue*>;

    PrefsFile() = default;
    PrefsFile(const PrefsFile&) = delete;
    PrefsFile& operator=(const PrefsFile&) = delete;
    ~PrefsFile() { close(); }

    using Rows = std::map<std::string, PrefsValue, std::less<>>;
    // A stored row that is not taken in. A key stored as anything but a text (a blob that spells a
    // real key) is told apart: it must never stand in for the real key.
    struct Skipped {
        std::string key;
        bool keyNotText = false;
    };

    // Opens (creating if absent), checks the file and reads every valid row into `rows`; rows
    // that break the rules go to `skipped`. A new file gets its table with the first write.
    // When the file can only be read, this still succeeds and readOnly() tells.
    Result open(const std::string& filePath, Rows& rows, std::vector<Skipped>& skipped);
    bool isOpen() const { return db_ != nullptr; }
    bool readOnly() const { return readOnly_; }

    // All rows or none.
    Result write(const std::vector<Row>& rows);
    void close();

private:
    Result fail(int rc, const std::string& what) const;
    Result checkSchema();
    Result load(Rows& rows, std::vector<Skipped>& skipped);

    sqlite3* db_ = nullptr;
    sqlite3_stmt* upsert_ = nullptr;
    bool readOnly_ = false;
    bool writable_ = false;  // opened, and writes are allowed
    bool hasTable_ = false;
};

}  // namespace eng
