// SPDX-License-Identifier: MIT
// The JSON library is heavy to compile. Headers name its type through platform/core/JsonFwd.h;
// only source files that build or read JSON include platform/core/Json.h, the one header that
// brings the whole library. A header that included it would put it back into every file that
// includes that header, components first.
#include <gtest/gtest.h>
#include <filesystem>
#include <fstream>
#include <string>
#include "support/SourceTree.h"

namespace {

namespace fs = std::filesystem;

using testing_support::includedBy;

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
