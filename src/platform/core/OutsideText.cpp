// SPDX-License-Identifier: MIT
#include "OutsideText.h"
#include <algorithm>
#include <cctype>
#include <cstdio>

namespace eng {

// Both checks return the first reason that applies, or an empty string to accept. A refused key is
// quoted through printable, so its control characters reach the message as escapes; a refused
// value is described but not quoted. Lengths are bytes, and one exactly at the limit passes.
std::string checkKey(const std::string& key) {
    if (key.empty()) return "empty key";
    if (key.size() > kMaxKeyLength) return "key longer than " + std::to_string(kMaxKeyLength) + " characters";
    const bool plain = std::all_of(key.begin(), key.end(),
                                   [](unsigned char c) { return std::isalnum(c) || c == '_' || c == '-' || c == '.'; });
    return plain ? "" : "key '" + printable(key) + "' holds characters other than letters, digits, '_', '-' and '.'";
}

std::string checkValue(const std::string& value, size_t maxLength) {
    if (value.size() > maxLength) return "value longer than " + std::to_string(maxLength) + " bytes";
    // Bytes from 0x80 up belong to UTF-8 text; control characters never pass.
    const bool clean = std::none_of(value.begin(), value.end(), [](unsigned char c) { return c < 0x20 || c == 0x7f; });
    return clean ? "" : "value holds control characters";
}

// maxLength bounds the bytes read from text, not the result: escapes and the closing note come on
// top. With maxLength 4, "abcdef" gives "abcd... (6 bytes)".
std::string printable(const std::string& text, size_t maxLength) {
    // Cut between characters, never inside a UTF-8 sequence.
    size_t cut = std::min(maxLength, text.size());
    while (cut > 0 && cut < text.size() && (static_cast<unsigned char>(text[cut]) & 0xc0) == 0x80) --cut;
    std::string out;
    for (size_t i = 0; i < cut; ++i) {
        const unsigned char c = static_cast<unsigned char>(text[i]);
        if (c == '\n')
            out += "\\n";
        else if (c == '\r')
            out += "\\r";
        else if (c == '\t')
            out += "\\t";
        else if (c < 0x20 || c == 0x7f) {
            // An escape such as \x1b needs four characters and the terminator; c is unsigned and
            // below 0x80 here, so two hex digits always suffice.
            char hex[8];
            std::snprintf(hex, sizeof hex, "\\x%02x", c);
            out += hex;
        } else {
            out += static_cast<char>(c);
        }
    }
    if (cut < text.size()) out += "... (" + std::to_string(text.size()) + " bytes)";
    return out;
}

}  // namespace eng
