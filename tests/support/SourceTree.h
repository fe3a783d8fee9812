// SPDX-License-Identifier: MIT
#pragma once
// Reading the source tree for the tests that keep its shape: the file an #include line names.
#include <string>

namespace testing_support {

// The file an #include line names ("" when the line is not an include).
inline std::string includedBy(const std::string& line) {
    const size_t hash = line.find_first_not_of(" \t");
    if (hash == std::string::npos || line.compare(hash, 1, "#") != 0) return "";
    const size_t word = line.find_first_not_of(" \t", hash + 1);
    if (word == std::string::npos || line.compare(word, 7, "include") != 0) return "";
    const size_t open = line.find_first_of("<\"", word + 7);
    if (open == std::string::npos) return "";
    const size_t close = line.find_first_of(">\"", open + 1);
    return line.substr(open + 1, close - open - 1);
}

}  // namespace testing_support
