// SPDX-License-Identifier: MIT
#include "Log.h"
#include <algorithm>
#include <cstdio>
#include <set>
#include "Engine.h"
#include "OutsideText.h"
#include "Recorder.h"

namespace eng {

namespace {

struct LogRecord {
    Recorder<LogLine> lines;
    std::set<std::string> said;  // texts of warningOnce already written
};

LogRecord& record() { return Engine::get().own<LogRecord>(); }

}  // namespace

const char* levelName(LogLevel l) {
    switch (l) {
        case LogLevel::Info: return "info";
        case LogLevel::Warning: return "warning";
        case LogLevel::Error: return "error";
    }
    return "info";
}

void Log::write(LogLevel level, const std::string& text) {
    record().lines.add({level, text}, Engine::get().recordLimit);
    // One call, one line: text from outside (a path, a launch value) cannot start a line of its own.
    if (toStderr && (verbose || level != LogLevel::Info))
        std::fprintf(stderr, "[%s] %s\n", levelName(level), printable(text, text.size()).c_str());
}

void Log::warningOnce(const std::string& text) {
    if (record().said.insert(text).second) warning(text);
}

std::vector<LogLine> Log::take() { return record().lines.take(); }

const std::deque<LogLine>& Log::all() { return record().lines.entries(); }

bool Log::contains(const std::string& text) {
    return std::any_of(all().begin(), all().end(), [&](const LogLine& l) { return l.text == text; });
}

void Log::clear() { record() = {}; }

}  // namespace eng
