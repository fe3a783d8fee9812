// SPDX-License-Identifier: MIT
#pragma once
// One saved setting: a 32-bit integer or a text. The type travels with the value so that a read of
// the wrong type can be told apart from an absent key.
#include <cstdint>
#include <string>

namespace eng {

struct PrefsValue {
    // Stored as-is in the file's type column: never renumber.
    enum class Type : std::int8_t { Int = 0, Text = 1 };
    Type type = Type::Int;
    int i = 0;
    std::string s;
};

}  // namespace eng
