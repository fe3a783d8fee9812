// SPDX-License-Identifier: MIT
#pragma once
// The saved-settings store: named integers and texts that outlive a run. Reads and writes go to memory
// and are visible at once; Save() makes every write so far durable in one transaction. Without open()
// the store lives in memory only.
//
// Outside faults never throw: a damaged file is moved aside and the game starts on defaults; a file
// or folder that cannot be written is left untouched, changes stay in memory and every Save() tries
// again. All calls belong to the main thread.
#include <nlohmann/json_fwd.hpp>

#include <string>

namespace eng {

class Prefs {
public:
    // Attaches to `prefs.sqlite` in `folder` (created if absent), keeping any writes made before.
    static void open(const std::string& folder);
    // Commits what is pending, detaches from the file and drops the values in memory.
    static void close();
    static bool isOpen();
    // The SQLite file the store is attached to; empty while it lives in memory only.
    static std::string filePath();

    static int GetInt(const std::string& key, int def = 0);
    static void SetInt(const std::string& key, int value);
    static std::string GetString(const std::string& key, const std::string& def = "");
    static void SetString(const std::string& key, const std::string& value);
    static void Save();

    static bool HasKey(const std::string& key);
    // {key: {"type": "int" | "text", "value": v}}
    static nlohmann::json all();
    // The platform's own saving (normal close, SIGTERM/SIGINT): the same commit as Save().
    static void commitPending();
};

}  // namespace eng
