#include "Log.h"
#include <algorithm>
#include <cstdio>
#include <set>
#include "OutsideText.h"

namespace eng {

namespace {
std::vector<LogLine> g_all;
size_t g_taken = 0;
std::set<std::string> g_said;  // texts of warningOnce already written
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
    g_all.push_back({level, text});
    // One call, one line: text from outside (a path, a launch value) cannot start a line of its own.
    if (toStderr) std::fprintf(stderr, "[%s] %s\n", levelName(level), printable(text, text.size()).c_str());
}

void Log::warningOnce(const std::string& text) {
    if (g_said.insert(text).second) warning(text);
}

std::vector<LogLine> Log::take() {
    std::vector<LogLine> out(g_all.begin() + static_cast<long>(g_taken), g_all.end());
    g_taken = g_all.size();
    return out;
}

const std::vector<LogLine>& Log::all() { return g_all; }

bool Log::contains(const std::string& text) {
    return std::any_of(g_all.begin(), g_all.end(), [&](const LogLine& l) { return l.text == text; });
}

void Log::clear() {
    g_all.clear();
    g_said.clear();
    g_taken = 0;
}

}  // namespace eng
