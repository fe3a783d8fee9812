// SPDX-License-Identifier: MIT
#pragma once
// The platform log: levelled lines to a record that automation and tests read back, and to
// stderr (unless silenced): warnings and errors always, informational lines only when verbose.
#include <deque>
#include <string>
#include <vector>

namespace eng {

enum class LogLevel { Info, Warning, Error };

struct LogLine {
    LogLevel level;
    std::string text;
};

class Log {
public:
    static void info(const std::string& text) { write(LogLevel::Info, text); }
    static void warning(const std::string& text) { write(LogLevel::Warning, text); }
    static void error(const std::string& text) { write(LogLevel::Error, text); }
    static void write(LogLevel level, const std::string& text);
    // A warning that a per-frame path may hit again and again: only its first time is written.
    static void warningOnce(const std::string& text);
    // Lines since the last call; they are dropped.
    static std::vector<LogLine> take();
    // Every line kept since the last take or clear (the newest ones, within the record's limit).
    static const std::deque<LogLine>& all();
    static bool contains(const std::string& text);
    static void clear();
    static inline bool toStderr = true;
    static inline bool verbose = false;
};

const char* levelName(LogLevel l);

}  // namespace eng
