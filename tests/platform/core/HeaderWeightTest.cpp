// SPDX-License-Identifier: MIT
// The JSON library is heavy to compile. Headers name its type through platform/core/JsonFwd.h;
// only source files that build or read JSON include platform/core/Json.h, the one header that
// brings the whole library. A header that included it would put it back into every file that
// includes that header, components first.
#include <gtest/gtest.h>
#include <filesystem>
#include <fstream>
#include <string>

namespace {

namespace fs = std::filesystem;

// The file an #include line names ("" when the line is not an include).
std::string includedBy(const std::string& line) {
    const size_t hash = line.find_first_not_of(" \t");
    if (hash == std::string::npos || line.compare(hash, 1, "#") != 0) return "";
    const size_t word = line.find_first_not_of(" \t", hash + 1);
    if (word == std::string::npos || line.compare(word, 7, "include") != 0) return "";
    const size_t open = line.find_first_of("<\"", word + 7);
    if (open == std::string::npos) return "";
    const size_t close = line.find_first_of(">\"", open + 1);
    return line.substr(open + 1, close - open - 1);
}

TEST(HeaderWeight, NoHeaderButJsonHIncludesTheWholeJsonLibrary) {
    const fs::path src = fs::path(LS_SOURCE_DIR) / "src";
    const fs::path library = src / "platform" / "core" / "Json.h";
    int headers = 0;
    for (const auto& entry : fs::recursive_directory_iterator(src)) {
        if (entry.path().extension() != ".h" || fs::equivalent(entry.path(), library)) continue;
        ++headers;
        std::ifstream in(entry.path());
        int n = 0;
        for (std::string line; std::getline(in, line);) {
            ++n;
            const std::string file = includedBy(line);
            EXPECT_TRUE(file != "nlohmann/json.hpp" && fs::path(file).filename() != "Json.h")
                << fs::relative(entry.path(), src).string() << ":" << n << " includes " << file
                << "; name the type through platform/core/JsonFwd.h and include Json.h in the source file";
        }
    }
    EXPECT_GT(headers, 100);  // the walk found the source tree
}

}  // namespace
