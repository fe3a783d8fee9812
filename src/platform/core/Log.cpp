#include "Log.h"
#include <algorithm>
#include <cstdio>

namespace eng {

namespace {
std::vector<LogLine> g_all;
size_t g_taken = 0;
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
    if (toStderr) std::fprintf(stderr, "[%s] %s\n", levelName(level), text.c_str());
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
    g_taken = 0;
}

}  // namespace eng
