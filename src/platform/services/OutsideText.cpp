/*
 * Checks keys and values byte by byte and returns an empty string or the reason for refusal, so
 * callers test the result with empty().
 */
#include "OutsideText.h"
#include <algorithm>
#include <cctype>

namespace eng {

std::string checkKey(const std::string& key) {
    if (key.empty()) return "empty key";
    if (key.size() > kMaxKeyLength) return "key longer than " + std::to_string(kMaxKeyLength) + " characters";
    // The unsigned char parameter keeps bytes from 0x80 up non-negative, as std::isalnum requires.
    const bool plain = std::all_of(key.begin(), key.end(), [](unsigned char c) {
        return std::isalnum(c) || c == '_' || c == '-' || c == '.';
    });
    return plain ? "" : "key '" + key + "' holds characters other than letters, digits, '_', '-' and '.'";
}

std::string checkValue(const std::string& value, size_t maxLength) {
    // The limit counts bytes: 600 two-byte UTF-8 letters take 1200 and exceed the default 1024.
    if (value.size() > maxLength) return "value longer than " + std::to_string(maxLength) + " bytes";
    // Bytes from 0x80 up belong to UTF-8 text; control characters never pass.
    const bool printable =
        std::none_of(value.begin(), value.end(), [](unsigned char c) { return c < 0x20 || c == 0x7f; });
    return printable ? "" : "value holds control characters";
}

}  // namespace eng
