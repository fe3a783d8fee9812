// SPDX-License-Identifier: MIT
// The test program: nothing a test runs, here or in a child game, may read or fill the player's
// own art cache, so the whole run gets a cache folder of its own first.
#include <gtest/gtest.h>
#include <cstdlib>
#include <filesystem>
#include <string>

int main(int argc, char** argv) {
    char tmpl[] = "/tmp/ls-test-cache-XXXXXX";
    const char* d = mkdtemp(tmpl);
    const std::string folder = d ? d : "/tmp/ls-test-cache";
    setenv("XDG_CACHE_HOME", folder.c_str(), 1);
    ::testing::InitGoogleTest(&argc, argv);
    const int result = RUN_ALL_TESTS();
    std::error_code ec;
    std::filesystem::remove_all(folder, ec);
    return result;
}
