// SPDX-License-Identifier: MIT
#include "SeatNames.h"
#include <cstdint>
#include "platform/storage/Prefs.h"

namespace saved {

namespace {

// The code point at `at` and its length in bytes; length 0 for a byte that starts no valid
// sequence (stray, overlong, surrogate or beyond U+10FFFF).
std::pair<uint32_t, size_t> decode(std::string_view s, size_t at) {
    const auto b = [&](size_t i) { return uint8_t(s[at + i]); };
    const uint8_t c = b(0);
    if (c < 0x80) return {c, 1};
    // 0xC0 and 0xC1 get length 0 along with the stray continuation bytes, since they could only
    // start an overlong form.
    const size_t n = c >= 0xF0 ? 4 : c >= 0xE0 ? 3 : c >= 0xC2 ? 2 : 0;
    // The length is checked against the end of the text here, before b(i) reads the bytes that
    // follow.
    if (n == 0 || c > 0xF4 || at + n > s.size()) return {0, 0};
    // Keeps the lead byte's payload: 5, 4 or 3 bits for lengths 2, 3 and 4. C3 A9 gives 3, then 3
    // << 6 | 0x29 = 0xE9.
    uint32_t cp = c & (0x3F >> (n - 1));
    for (size_t i = 1; i < n; ++i) {
        if ((b(i) & 0xC0) != 0x80) return {0, 0};
        cp = cp << 6 | (b(i) & 0x3F);
    }
    // Smallest code point that needs each length, indexed by n; anything below it is overlong.
    const uint32_t least[] = {0, 0, 0x80, 0x800, 0x10000};
    if (cp < least[n] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return {0, 0};
    return {cp, n};
}

// Control characters, and the marks that reorder or break the text around them.
bool printable(uint32_t cp) {
    if (cp < 0x20 || (cp >= 0x7F && cp <= 0x9F)) return false;
    if (cp == 0x2028 || cp == 0x2029 || (cp >= 0x202A && cp <= 0x202E) || (cp >= 0x2066 && cp <= 0x2069)) return false;
    return cp != 0xFEFF;
}

std::string trimmed(std::string s) {
    while (!s.empty() && s.back() == ' ') s.pop_back();
    return s;
}

}  // namespace

std::string cleanName(std::string_view typed) {
    std::string out;
    size_t kept = 0;
    for (size_t at = 0; at < typed.size() && kept < kNameLength;) {
        const auto [cp, n] = decode(typed, at);
        if (n == 0) {
            // Skips one byte only, so a valid character right after a broken one is still found.
            ++at;
            continue;
        }
        // Dropped characters do not count towards kNameLength. Spaces at the end stay, and
        // typedName trims them on reading.
        if (printable(cp) && !(cp == ' ' && out.empty())) {
            out.append(typed.substr(at, n));
            ++kept;
        }
        at += n;
    }
    return out;
}

// Cleans again on reading, so stored text that did not come through setName obeys the same rules.
std::string typedName(const eng::SavedTextFamily& names, int seat) { return trimmed(cleanName(names.get(seat))); }

std::string shownName(const eng::SavedTextFamily& names, int seat, const std::string& fallback) {
    std::string name = typedName(names, seat);
    return name.empty() ? fallback : name;
}

size_t nameLength(std::string_view name) {
    size_t n = 0;
    // Continuation bytes (10xxxxxx) are not counted, which leaves one count per character in valid
    // UTF-8.
    for (char c : name) n += (uint8_t(c) & 0xC0) != 0x80;
    return n;
}

void setName(const eng::SavedTextFamily& names, int seat, std::string_view typed) {
    names.set(seat, cleanName(typed));
    eng::Prefs::Save();
}

}  // namespace saved
