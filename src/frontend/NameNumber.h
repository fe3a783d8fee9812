// SPDX-License-Identifier: MIT
#pragma once
// Buttons that stand for a seat or an item carry its number in their object's name.
#include <charconv>
#include <string>

namespace frontend {

// The number after `prefix` in `name` ("ai3" → 3), or -1 when there is none.
inline int numberIn(const std::string& name, const std::string& prefix = "") {
    if (name.compare(0, prefix.size(), prefix) != 0) return -1;
    int n = -1;
    const char* first = name.data() + prefix.size();
    const char* last = name.data() + name.size();
    auto [end, ec] = std::from_chars(first, last, n);
    return ec == std::errc() && end == last && n >= 0 ? n : -1;
}

}  // namespace frontend
