// SPDX-License-Identifier: MIT
#include "platform/storage/Prefs.h"

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/OutsideText.h"
#include "platform/storage/PrefsFile.h"

#include <nlohmann/json.hpp>

#include <ctime>
#include <filesystem>
#include <set>
#include <system_error>

namespace eng {

namespace {

namespace fs = std::filesystem;
using Status = PrefsFile::Status;

// A key in `pending` must also be in `values`: commitPending() looks it up with at(), which throws
// on a missing key.
struct Store {
    PrefsFile::Rows values;
    // Keys written since the last successful commit.
    std::set<std::string, std::less<>> pending;
    // Keys already reported once (wrong type or unreadable row), so a per-frame read cannot flood the log.
    std::set<std::string, std::less<>> warned;
    std::string folder;
    bool open = false;
    // The current failure to write has been reported.
    bool outage = false;
    // Closed after every failure and for a read-only file, so between calls an open file means one
    // ready for writing. `open` above only says that a folder was given.
    PrefsFile file;
};

// The store belongs to the world: a fresh world starts detached, with nothing in memory.
Store& store() { return Engine::get().own<Store>(); }

std::string filePath() { return (fs::path(store().folder) / "prefs.sqlite").string(); }

void warnOnce(const std::string& key, const std::string& text) {
    if (store().warned.insert(key).second) Log::warning(text);
}

// Failed saves can repeat for as long as the disk refuses, so one outage gives one warning. The
// flag falls when a commit succeeds or the store detaches.
void reportOutage(const std::string& detail) {
    Store& s = store();
    if (s.outage) return;
    s.outage = true;
    Log::warning("Saved settings: cannot write " + filePath() + " (" + detail +
                 "); changes are kept in memory and written at the next save");
}

std::string timestamp() {
    const std::time_t now = std::time(nullptr);
    std::tm tm{};
    localtime_r(&now, &tm);
    char buf[32];
    std::strftime(buf, sizeof buf, "%Y%m%d-%H%M%S", &tm);
    return buf;
}

// Renames the damaged file (and a journal that belongs to it, which must never be replayed into a
// fresh file) to a free name beside it. Nothing is deleted.
bool moveAside(const std::string& path, std::string& aside, std::string& error) {
    std::error_code ec;
    const std::string base = path + ".damaged-" + timestamp();
    aside = base;
    for (int n = 2; fs::exists(aside, ec) || fs::exists(aside + "-journal", ec); ++n)
        aside = base + "-" + std::to_string(n);
    const std::string journal = path + "-journal";
    const bool hasJournal = fs::exists(journal, ec);
    if (hasJournal) {
        fs::rename(journal, aside + "-journal", ec);
        if (ec) {
            error = ec.message();
            return false;
        }
    }
    fs::rename(path, aside, ec);
    if (ec) {
        error = ec.message();
        std::error_code back;
        if (hasJournal) fs::rename(aside + "-journal", journal, back);
        return false;
    }
    return true;
}

// Opens and checks the file, moving a damaged one aside, and takes in the stored values of every key
// not written since. True when the file is ready for writing.
bool attach() {
    Store& s = store();
    const std::string path = filePath();
    PrefsFile::Rows rows;
    std::vector<PrefsFile::Skipped> skipped;
    PrefsFile::Result r = s.file.open(path, rows, skipped);
    if (r.status == Status::Damaged) {
        s.file.close();
        std::string aside, error;
        if (!moveAside(path, aside, error)) {
            reportOutage("damaged (" + r.detail + ") and cannot be moved aside: " + error);
            return false;
        }
        Log::warning("Saved settings: " + path + " is damaged (" + r.detail + "); moved aside to " + aside +
                     ", starting on defaults");
        // The fresh file must receive everything this run knows.
        for (const auto& [key, value] : s.values) s.pending.insert(key);
        rows.clear();
        skipped.clear();
        r = s.file.open(path, rows, skipped);
    }
    if (!r.ok()) {
        s.file.close();
        reportOutage(r.detail);
        return false;
    }
    for (auto& [key, value] : rows)
        if (!s.pending.contains(key)) s.values[key] = std::move(value);
    for (const PrefsFile::Skipped& row : skipped)
        if (row.keyNotText)
            Log::warning("Saved settings: a stored row whose key \"" + printable(row.key) +
                         "\" is not a text is ignored");
        else
            warnOnce(row.key,
                     "Saved settings: the stored value of \"" + row.key + "\" is unreadable; using the default");
    if (s.file.readOnly()) {
        s.file.close();
        reportOutage("read-only");
        return false;
    }
    return true;
}

// A value of the wrong type reads as absent but stays in the store until a write replaces it. The
// pointer leads into the map, so it must not be kept across detach().
const PrefsValue* find(const std::string& key, PrefsValue::Type wanted) {
    Store& s = store();
    const auto it = s.values.find(key);
    if (it == s.values.end()) return nullptr;
    if (it->second.type != wanted) {
        const bool text = it->second.type == PrefsValue::Type::Text;
        warnOnce(key, std::string("Saved settings: \"") + key + "\" holds " + (text ? "a text" : "an integer") +
                          ", read as " + (text ? "an integer" : "a text") + "; using the default");
        return nullptr;
    }
    return &it->second;
}

void put(const std::string& key, PrefsValue value) {
    Store& s = store();
    s.values[key] = std::move(value);
    s.pending.insert(key);
}

// Pending writes are dropped here without being written, which is why close() commits first.
void detach() {
    Store& s = store();
    s.file.close();
    s.values.clear();
    s.pending.clear();
    s.warned.clear();
    s.folder.clear();
    s.open = false;
    s.outage = false;
}

}  // namespace

void Prefs::open(const std::string& folder) {
    Store& s = store();
    // Reopening commits to the old folder and clears its values, so they do not carry over into
    // the new one.
    if (s.open) close();
    s.folder = folder;
    s.open = true;
    // The result can be ignored: after a failure the store runs from memory, and commitPending()
    // attaches again.
    attach();
}

void Prefs::close() {
    if (!store().open) return;
    commitPending();
    detach();
}

bool Prefs::isOpen() { return store().open; }

std::string Prefs::filePath() { return store().open ? eng::filePath() : std::string(); }

int Prefs::GetInt(const std::string& key, int def) {
    const PrefsValue* v = find(key, PrefsValue::Type::Int);
    return v ? v->i : def;
}

void Prefs::SetInt(const std::string& key, int value) { put(key, {PrefsValue::Type::Int, value, {}}); }

std::string Prefs::GetString(const std::string& key, const std::string& def) {
    const PrefsValue* v = find(key, PrefsValue::Type::Text);
    return v ? v->s : def;
}

void Prefs::SetString(const std::string& key, const std::string& value) {
    put(key, {PrefsValue::Type::Text, 0, value});
}

void Prefs::Save() { commitPending(); }

// Looks at the key alone, so this can be true while a read as the other type gives its default.
bool Prefs::HasKey(const std::string& key) { return store().values.contains(key); }

nlohmann::json Prefs::all() {
    nlohmann::json out = nlohmann::json::object();
    for (const auto& [key, v] : store().values) {
        if (v.type == PrefsValue::Type::Int)
            out[key] = {{"type", "int"}, {"value", v.i}};
        else
            out[key] = {{"type", "text"}, {"value", v.s}};
    }
    return out;
}

void Prefs::commitPending() {
    Store& s = store();
    // Before open() there is no file to write to; the keys stay pending until one is attached.
    if (!s.open || s.pending.empty()) return;
    // A second pass covers a file found damaged while writing: attach() moves it aside and starts fresh.
    for (int pass = 0; pass < 2; ++pass) {
        // Must come before the rows are collected, because attach() can mark every key in memory
        // as pending.
        if (!s.file.isOpen() && !attach()) return;
        std::vector<PrefsFile::Row> rows;
        rows.reserve(s.pending.size());
        // The rows point into the set and the map, so neither may change until write() returns.
        for (const std::string& key : s.pending) rows.emplace_back(&key, &s.values.at(key));
        const PrefsFile::Result r = s.file.write(rows);
        if (r.ok()) {
            s.pending.clear();
            if (s.outage) Log::info("Saved settings: writing to " + filePath() + " again");
            s.outage = false;
            return;
        }
        s.file.close();
        // Only damage earns a second pass, since attach() can cure it with a fresh file. An
        // unavailable file waits for the next save.
        if (r.status != Status::Damaged || pass == 1) {
            reportOutage(r.detail);
            return;
        }
    }
}

}  // namespace eng
