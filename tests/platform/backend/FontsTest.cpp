// SPDX-License-Identifier: MIT
// The game's faces: "DejaVu Sans" as fontconfig finds it, the files in $LS_FONTS instead when
// set, and with no font at all one clear warning and a game that plays on without text.
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <optional>
#include "frontend/FrontendTest.h"
#include "platform/backend/Backend.h"
#include "platform/backend/Fonts.h"
#include "platform/backend/SdlRenderDevice.h"
#include "platform/core/Log.h"
#include "platform/storage/StorageTestSupport.h"

namespace {

namespace fs = std::filesystem;
constexpr const char* kNoFont = "No font to draw text with";

class FontsTest : public testing_support::FrontendTest {
protected:
    void SetUp() override {
        FrontendTest::SetUp();
        for (const char* name : {"LS_FONTS", "FONTCONFIG_FILE"})
            if (const char* v = std::getenv(name)) saved_.emplace_back(name, v);
        unsetenv("LS_FONTS");
        unsetenv("FONTCONFIG_FILE");
    }
    void TearDown() override {
        backend.reset();
        eng::Fonts::keepAnswersIn("");
        unsetenv("LS_FONTS");
        unsetenv("FONTCONFIG_FILE");
        for (const auto& [name, value] : saved_) setenv(name.c_str(), value.c_str(), 1);
        FrontendTest::TearDown();
    }
    // A fontconfig setup that knows only the fonts in `folder` (none when it is empty).
    void fontconfigWith(const fs::path& folder) {
        const fs::path conf = dir.path / "fonts.conf";
        std::ofstream(conf) << "<?xml version=\"1.0\"?>\n<fontconfig><dir>" << folder.string()
                            << "</dir></fontconfig>\n";
        setenv("FONTCONFIG_FILE", conf.c_str(), 1);
    }
    // A folder holding copies of the system's two DejaVu Sans files, found by fontconfig.
    fs::path copiedFaces(const std::string& name) {
        const fs::path folder = dir.path / name;
        fs::create_directories(folder);
        eng::Fonts system;
        for (bool bold : {false, true}) {
            const fs::path face = system.path(bold);
            EXPECT_EQ(face.filename(), bold ? "DejaVuSans-Bold.ttf" : "DejaVuSans.ttf");
            fs::copy_file(face, folder / face.filename());
        }
        return folder;
    }
    int noFontWarnings() {
        int n = 0;
        for (const eng::LogLine& l : eng::Log::all())
            if (l.text.rfind(kNoFont, 0) == 0) {
                ++n;
                EXPECT_EQ(l.level, eng::LogLevel::Warning);
            }
        return n;
    }

    storage_test::TempDir dir;
    std::unique_ptr<eng::Backend> backend;
    std::vector<std::pair<std::string, std::string>> saved_;
};

TEST_F(FontsTest, TheFacesComeFromFontconfigByNameOrFromLsFonts) {
    const fs::path found = copiedFaces("found"), named = copiedFaces("named");
    struct Case {
        const char* what;
        std::optional<fs::path> fontconfigFolder, lsFonts;
        fs::path expected;
    };
    const Case cases[] = {
        {"fontconfig, wherever it keeps DejaVu Sans", found, std::nullopt, found},
        {"LS_FONTS over fontconfig", found, named, named},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.fontconfigFolder) fontconfigWith(*c.fontconfigFolder);
        if (c.lsFonts) setenv("LS_FONTS", c.lsFonts->c_str(), 1);
        eng::Fonts fonts;
        EXPECT_NE(fonts.get(24, false), nullptr);
        EXPECT_NE(fonts.get(24, true), nullptr);
        EXPECT_EQ(fonts.path(false), (c.expected / "DejaVuSans.ttf").string());
        EXPECT_EQ(fonts.path(true), (c.expected / "DejaVuSans-Bold.ttf").string());
        EXPECT_EQ(noFontWarnings(), 0);
        unsetenv("LS_FONTS");
    }
}

TEST_F(FontsTest, WithNoFontAtAllTheGameSaysSoOnceAndPlaysOnWithoutText) {
    fontconfigWith(dir.path / "empty");
    backend = eng::Backend::offscreen();
    engine().draw = [this] { backend->drawFrame(); };
    const long linesBefore = eng::SdlRenderDevice::linesRendered();
    open(scene::Splash_HOME);
    ASSERT_TRUE(runUntil([&] { return active("continueButton"); }, 10));
    click("continueButton");
    ASSERT_TRUE(runUntil([&] { return scene() == scene::HOME; }, 10));
    step(30);
    EXPECT_EQ(noFontWarnings(), 1);
    EXPECT_EQ(eng::SdlRenderDevice::linesRendered(), linesBefore);
    const eng::Image frame = backend->capture();
    EXPECT_EQ(frame.width, 540);
}

// A start keeps fontconfig's answer and the text libraries' files beside the art, and the next
// start takes them from there, asking fontconfig again only when what it reads has changed or
// the kept answer is not whole or names a face that is gone.
TEST_F(FontsTest, AKeptAnswerSparesTheLookUpUntilWhatFontconfigReadsChanges) {
    const fs::path kept = dir.path / "kept", file = kept / "faces";
    eng::Fonts::keepAnswersIn(kept.string());
    std::string identity, regular;
    {
        eng::Fonts first;
        identity = first.identity();
        regular = first.path(false);
    }
    ASSERT_TRUE(fs::exists(file));
    auto rewrite = [&](const std::function<std::string(std::string)>& change) {
        std::ifstream in(file);
        const std::string text((std::istreambuf_iterator<char>(in)), {});
        std::ofstream(file, std::ios::trunc) << change(text);
    };
    const fs::path conf = dir.path / "same.conf";
    struct Case {
        const char* what;
        std::function<void()> change;
        bool asksAgain;
    };
    const Case cases[] = {
        {"nothing changed", [] {}, false},
        {"another settings file, saying the same",
         [&] {
             fs::copy_file("/etc/fonts/fonts.conf", conf, fs::copy_options::overwrite_existing);
             setenv("FONTCONFIG_FILE", conf.c_str(), 1);
         },
         true},
        {"the kept answer cut short", [&] { rewrite([](std::string t) { return t.substr(0, t.rfind("end")); }); },
         true},
        {"a kept face that is gone",
         [&] {
             rewrite(
                 [&](std::string t) { return t.replace(t.find(regular), regular.size(), "/nowhere/DejaVuSans.ttf"); });
         },
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.change();
        const long before = eng::Fonts::lookups();
        eng::Fonts next;
        EXPECT_EQ(next.path(false), regular);
        EXPECT_EQ(next.identity(), identity);
        EXPECT_EQ(eng::Fonts::lookups() - before, c.asksAgain ? 1 : 0);
        EXPECT_NE(next.get(24, true), nullptr);
        unsetenv("FONTCONFIG_FILE");
        // What the next start finds: this one's answer, whole.
        eng::Fonts after;
        EXPECT_EQ(after.path(false), regular);
    }
}

}  // namespace
