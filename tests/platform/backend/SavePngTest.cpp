// SPDX-License-Identifier: MIT
// PNG files written whole: the signature and size on success, nothing left behind on failure.
#include <gtest/gtest.h>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include "platform/render/Image.h"

namespace {

namespace fs = std::filesystem;

// Saves a small image into a fresh temporary directory and checks the raw bytes read back, then
// tries three saves that must fail: into a missing folder, from a default-constructed image, and
// from one whose pixels were cleared.
TEST(SavePngTest, WritesAPngThroughATempFile) {
    std::string tmpl = (fs::temp_directory_path() / "ls-png-XXXXXX").string();
    // mkdtemp fills in the X's in place, so dir must be taken from tmpl afterwards.
    ASSERT_NE(mkdtemp(tmpl.data()), nullptr);
    fs::path dir = tmpl;
    eng::Image img(64, 32, 0xFF336699u);
    std::string path = (dir / "shot.png").string();
    const eng::FileResult saved = eng::savePng(img, path);
    ASSERT_TRUE(saved.ok) << saved.error;
    std::ifstream in(path, std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // The reads below reach byte 23: 8 bytes of signature, 4 of chunk length, 4 of chunk type,
    // then width at 16 and height at 20.
    ASSERT_GT(bytes.size(), 24u);
    EXPECT_EQ(bytes.substr(1, 3), "PNG");
    // Width and height, big-endian, in the header chunk.
    auto be32 = [&](size_t at) {
        // Without uint8_t, a byte of 0x80 or more would sign-extend where char is signed.
        return uint32_t(uint8_t(bytes[at])) << 24 | uint32_t(uint8_t(bytes[at + 1])) << 16 |
               uint32_t(uint8_t(bytes[at + 2])) << 8 | uint32_t(uint8_t(bytes[at + 3]));
    };
    EXPECT_EQ(be32(16), 64u);
    EXPECT_EQ(be32(20), 32u);
    EXPECT_EQ(std::distance(fs::directory_iterator(dir), fs::directory_iterator()), 1) << "a temporary was left";

    const eng::FileResult missing = eng::savePng(img, (dir / "missing" / "shot.png").string());
    EXPECT_FALSE(missing.ok);
    EXPECT_NE(missing.error.find("No such file or directory"), std::string::npos) << missing.error;
    // The failed save must not have created the parent folder either.
    EXPECT_FALSE(fs::exists(dir / "missing"));
    EXPECT_FALSE(eng::savePng(eng::Image(), (dir / "empty.png").string()).ok);
    eng::Image letGo(64, 32);
    letGo.pixels.clear();
    EXPECT_FALSE(eng::savePng(letGo, (dir / "let-go.png").string()).ok) << "a size without its pixels";
    fs::remove_all(dir);
}

}  // namespace
