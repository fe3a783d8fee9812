// The art cache: a second start loads what the first painted and draws the same frame; a file
// that is damaged, cut short or painted by another build is painted again and rewritten; a
// cache folder that cannot be written, or cannot exist, never stops a start.
#include <chrono>
#include <filesystem>
#include <functional>
#include <string>
#include <thread>
#include "frontend/SceneNames.h"
#include "platform/backend/Backend.h"
#include "platform/render/ArtCache.h"
#include "platform/render/Sprite.h"
#include "platform/storage/StorageTestSupport.h"
#include "support/GameTest.h"

namespace {

namespace fs = std::filesystem;
using eng::ArtCache;
using eng::Sprites;

constexpr const char* kBackdrop = "front/bg_loader";

class ArtCacheTest : public testing_support::GameTest {
protected:
    void TearDown() override {
        ArtCache::close();
        backend.reset();
        GameTest::TearDown();
    }

    // A start of the game up to its first frames: a fresh world and a fresh renderer (the
    // sprites let go of their pixels when they were uploaded), the loader drawn, and what it
    // painted written out. The frame as drawn, and how many pictures were painted.
    struct Start {
        eng::Image frame;
        long painted;
    };
    Start start() {
        backend.reset();
        GameTest::TearDown();
        GameTest::SetUp();
        const long before = Sprites::paintings();
        backend = eng::Backend::offscreen();
        engine().draw = [this] {
            backend->drawFrame();
            ArtCache::startWriting();
        };
        open(scene::Splash_HOME);
        step(2);
        Start s{backend->capture(), Sprites::paintings() - before};
        ArtCache::flush();
        return s;
    }

    static bool same(const eng::Image& a, const eng::Image& b) {
        return a.width == b.width && a.height == b.height && a.pixels == b.pixels;
    }

    storage_test::TempDir dir;
    std::unique_ptr<eng::Backend> backend;
};

TEST_F(ArtCacheTest, ASecondStartPaintsNothingAndDrawsTheSameFrame) {
    ArtCache::open(dir.str());
    const long loadsBefore = ArtCache::loads();
    const Start first = start();
    ASSERT_GT(first.painted, 3) << "the loader's backdrop, ribbon, dice and bar at least";
    EXPECT_EQ(ArtCache::loads(), loadsBefore);
    EXPECT_TRUE(fs::exists(ArtCache::fileFor(kBackdrop)));

    const Start second = start();
    EXPECT_EQ(second.painted, 0);
    EXPECT_EQ(ArtCache::loads() - loadsBefore, first.painted);
    EXPECT_TRUE(same(second.frame, first.frame));
}

TEST_F(ArtCacheTest, ThePanelTheWarmUpPutAwayIsReadBackWhenOpenedAndLooksTheSame) {
    // The home screen as a player opens the how-to panel a moment after it appears.
    auto openHowTo = [this] {
        backend.reset();
        GameTest::TearDown();
        GameTest::SetUp();
        backend = eng::Backend::offscreen();
        engine().draw = [this] {
            backend->drawFrame();
            ArtCache::startWriting();
        };
        open(scene::HOME);
        advance(0.5f);
    };
    auto shownPanel = [this] {
        click("HowToPlay");
        advance(1);
        return backend->capture();
    };
    const std::string panel = "front/panel_tall";

    ArtCache::open(dir.str());
    openHowTo();
    Sprites::warm();
    for (int waited = 0; waited < 1000 && !fs::exists(ArtCache::fileFor(panel)); ++waited)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    Sprites::stopWarming();
    ASSERT_TRUE(fs::exists(ArtCache::fileFor(panel))) << "the warm-up painted the closed panel";
    EXPECT_TRUE(Sprites::get(panel)->image.pixels.empty()) << "its pixels wait on disk, not in memory";
    const long loads = ArtCache::loads();
    const eng::Image fromCache = shownPanel();
    EXPECT_GT(ArtCache::loads(), loads);

    ArtCache::close();
    openHowTo();
    const eng::Image painted = shownPanel();
    EXPECT_TRUE(same(fromCache, painted));
}

TEST_F(ArtCacheTest, ADamagedShortOrStaleFileIsPaintedAgainAndRewritten) {
    ArtCache::open(dir.str());
    const Start first = start();
    const fs::path file = ArtCache::fileFor(kBackdrop);
    const auto size = fs::file_size(file);
    auto poke = [&](size_t at) {
        std::string bytes = storage_test::readFile(file);
        bytes[at] = char(bytes[at] ^ 0x5A);
        storage_test::writeFile(file, bytes);
    };
    const struct {
        const char* what;
        std::function<void()> damage;
    } cases[] = {
        {"cut short", [&] { fs::resize_file(file, size - 1000); }},
        {"empty", [&] { fs::resize_file(file, 0); }},
        {"one pixel changed", [&] { poke(size - 3); }},
        {"painted by another build", [&] { poke(8); }},
        {"longer than its picture", [&] { fs::resize_file(file, size + 4); }},
        {"another sprite's file", [&] { fs::copy_file(ArtCache::fileFor("front/ribbon"), file, fs::copy_options::overwrite_existing); }},
    };
    for (const auto& c : cases) {
        c.damage();
        const Start again = start();
        EXPECT_EQ(again.painted, 1) << c.what << ": the backdrop alone is painted again";
        EXPECT_TRUE(same(again.frame, first.frame)) << c.what;
        EXPECT_EQ(fs::file_size(file), size) << c.what << ": rewritten";
    }
    EXPECT_EQ(start().painted, 0) << "the rewritten file is used";
}

TEST_F(ArtCacheTest, ACacheFolderThatCannotExistStillStarts) {
    const Start uncached = start();
    const fs::path blocker = dir.path / "blocker";
    storage_test::writeFile(blocker, "a file where the folder should be");
    ArtCache::open((blocker / "art").string());
    for (int run = 0; run < 2; ++run) {
        const Start s = start();
        EXPECT_EQ(s.painted, uncached.painted) << "run " << run;
        EXPECT_TRUE(same(s.frame, uncached.frame)) << "run " << run;
    }
    EXPECT_EQ(storage_test::readFile(blocker), "a file where the folder should be");
}

TEST_F(ArtCacheTest, AReadOnlyCacheIsReadAndNeverWritten) {
    const std::string folder = dir.str();
    storage_test::runInChild([&](storage_test::ChildChecks& c) {
        if (!storage_test::enterPrivateMounts(c)) return;
        if (mount("tmpfs", folder.c_str(), "tmpfs", 0, "size=16m") != 0) {
            c.skip = "cannot mount a tmpfs";
            return;
        }
        ArtCache::open(folder);
        const Start first = start();
        fs::remove(ArtCache::fileFor(kBackdrop));
        c.check(mount(nullptr, folder.c_str(), nullptr, MS_REMOUNT | MS_RDONLY, nullptr) == 0, "remount read-only");
        for (int run = 0; run < 2; ++run) {
            const Start s = start();
            c.check(s.painted == 1, "only the missing backdrop is painted");
            c.check(same(s.frame, first.frame), "the same frame");
            c.check(!fs::exists(ArtCache::fileFor(kBackdrop)), "nothing written");
        }
        ArtCache::close();
        umount(folder.c_str());
    });
}

}  // namespace
