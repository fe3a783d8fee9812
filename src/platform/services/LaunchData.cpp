// SPDX-License-Identifier: MIT
#include "LaunchData.h"
#include "../core/Engine.h"
#include "../core/Log.h"
#include "../core/OutsideText.h"

namespace eng {

namespace {

// What this run was launched with; each world starts with none.
struct Launch {
    // The two maps stay apart: extra looks only in extras and notificationParam only in params, so
    // the same key may stand in both.
    std::map<std::string, std::string> extras, params;
    bool byNotification = false;
};
Launch& launch() { return Engine::get().own<Launch>(); }

constexpr size_t kMaxLaunchValue = 256;

// Splits and checks one "KEY=VALUE"; logs and answers false when refused.
bool parseEntry(const std::string& entry, const char* flag, std::map<std::string, std::string>& into) {
    const std::string why = LaunchData::check(entry);
    if (!why.empty()) {
        Log::warning(std::string("Launch data refused (") + flag + "): " + why);
        return false;
    }
    // The check above has already found an '=', so eq is a real position here. The first one
    // splits: "Link=a=b" gives the key Link and the value a=b.
    const auto eq = entry.find('=');
    // A key given twice keeps its last value.
    into[entry.substr(0, eq)] = entry.substr(eq + 1);
    return true;
}

std::string lookUp(const std::map<std::string, std::string>& m, const std::string& key) {
    auto it = m.find(key);
    return it == m.end() ? "" : it->second;
}

}  // namespace

std::string LaunchData::check(const std::string& entry) {
    const auto eq = entry.find('=');
    if (eq == std::string::npos) return "expected KEY=VALUE";
    if (std::string why = checkKey(entry.substr(0, eq)); !why.empty()) return why;
    return checkValue(entry.substr(eq + 1), kMaxLaunchValue);
}

bool LaunchData::addExtra(const std::string& kv) { return parseEntry(kv, "--launch-extra", launch().extras); }

bool LaunchData::setLaunchedByNotification(const std::string& params) {
    // Set before the entries are read, so an empty list, or one whose entries are all refused,
    // still counts as a notification tap.
    launch().byNotification = true;
    bool allGood = true;
    size_t start = 0;
    while (start < params.size()) {
        size_t comma = params.find(',', start);
        if (comma == std::string::npos) comma = params.size();
        // Empty pieces are skipped without a log line: in "A=1,,B=2" the second comma sits at
        // start and only moves it on. parseEntry stands left of the && so that it still runs after
        // an earlier entry was refused.
        if (comma > start)
            allGood = parseEntry(params.substr(start, comma - start), "--launched-by-notification", launch().params) &&
                      allGood;
        start = comma + 1;
    }
    return allGood;
}

std::string LaunchData::extra(const std::string& key) { return lookUp(launch().extras, key); }
bool LaunchData::openedByNotification() { return launch().byNotification; }
std::string LaunchData::notificationParam(const std::string& key) { return lookUp(launch().params, key); }
const std::map<std::string, std::string>& LaunchData::notificationParams() { return launch().params; }

}  // namespace eng
