// SPDX-License-Identifier: MIT
// The art cache: a second start loads what the first painted, and the text lines and the scaled
// or turned pictures of the first frame, and draws the same frame; a file that is damaged, cut short or painted by
// another build, or whose header says other than what was asked, is painted again and rewritten; a name that holds
// no plain file is a missing picture and never blocks a start; lines first drawn later are never kept; a cache
// folder that cannot be written, or cannot exist, never stops a start.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <cstring>
#include <filesystem>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>
#include "platform/backend/Backend.h"
#include "platform/backend/SdlRenderDevice.h"
#include "platform/backend/SurfaceRenderDevice.h"
#include "platform/render/ArtCache.h"
#include "platform/render/Sprite.h"
#include "platform/render/UI.h"
#include "platform/storage/StorageTestSupport.h"
#include "settings/SceneNames.h"
#include "support/GameTest.h"

namespace {

namespace fs = std::filesystem;
using eng::ArtCache;
using eng::Sprites;

constexpr const char* kBackdrop = "front/bg_loader";
// Where a file's header keeps the build that painted it, and the picture's width and height.
constexpr size_t kBuildAt = 16, kWidthAt = 24, kHeightAt = 28;

class ArtCacheTest : public testing_support::GameTest {
protected:
    void TearDown() override {
        ArtCache::close();
        backend.reset();
        GameTest::TearDown();
    }

    // What a new run of the game has: a fresh world, its cache opened again (when a test chose
    // one with openCache) and a fresh renderer, drawing as the game draws.
    void freshRun() {
        backend.reset();
        GameTest::TearDown();
        GameTest::SetUp();
        if (!cacheFolder.empty()) ArtCache::open(cacheFolder, shippedFolder);
        backend = eng::Backend::offscreen();
        engine().draw = [this] {
            backend->drawFrame();
            ArtCache::startWriting();
        };
    }

    // A start of the game up to its first frames: a fresh world and a fresh renderer (the
    // sprites let go of their pixels when they were uploaded), the loader drawn, and what it
    // painted written out. The frame as drawn, how many pictures were painted, text lines drawn
    // and pictures scaled or turned.
    struct Start {
        eng::Image frame;
        long painted, lines, resampled;
    };
    Start start() {
        freshRun();
        const long before = Sprites::paintings(), linesBefore = eng::SdlRenderDevice::linesRendered(),
                   resampledBefore = eng::SurfaceRenderDevice::resampledForms();
        open(scene::Splash_HOME);
        step(2);
        Start s{backend->capture(), Sprites::paintings() - before, eng::SdlRenderDevice::linesRendered() - linesBefore,
                eng::SurfaceRenderDevice::resampledForms() - resampledBefore};
        ArtCache::flush();
        return s;
    }

    static bool same(const eng::Image& a, const eng::Image& b) {
        return a.width == b.width && a.height == b.height && a.pixels == b.pixels;
    }

    void openCache(const std::string& folder, const std::string& shipped = "") {
        cacheFolder = folder;
        shippedFolder = shipped;
        ArtCache::open(folder, shipped);
    }

    storage_test::TempDir dir;
    std::string cacheFolder, shippedFolder;
    std::unique_ptr<eng::Backend> backend;
};

TEST_F(ArtCacheTest, ASecondStartPaintsNothingAndDrawsTheSameFrame) {
    openCache(dir.str());
    const long loadsBefore = ArtCache::loads();
    const Start first = start();
    ASSERT_GT(first.painted, 3) << "the loader's backdrop, ribbon, dice and bar at least";
    ASSERT_GT(first.lines, 3) << "the loader's title, loading line, countdown and tagline";
    ASSERT_GT(first.resampled, 2) << "the two turned dice and the stretched bar at least";
    EXPECT_EQ(ArtCache::loads(), loadsBefore);
    EXPECT_TRUE(fs::exists(ArtCache::fileFor(kBackdrop)));

    const Start second = start();
    EXPECT_EQ(second.painted, 0);
    EXPECT_EQ(second.lines, 0);
    EXPECT_EQ(second.resampled, 0);
    EXPECT_EQ(ArtCache::loads() - loadsBefore, first.painted + first.lines + first.resampled);
    EXPECT_TRUE(same(second.frame, first.frame));
}

namespace {
std::vector<fs::path> textFiles(const fs::path& folder) {
    std::vector<fs::path> found;
    for (const auto& e : fs::directory_iterator(folder))
        if (e.path().filename().string().front() == '~') found.push_back(e.path());
    std::sort(found.begin(), found.end());
    return found;
}
}  // namespace

TEST_F(ArtCacheTest, OnlyTheFirstFramesLinesAreKeptAndALineFileMustHoldItsOwnLine) {
    openCache(dir.str());
    const Start first = start();
    const std::vector<fs::path> kept = textFiles(dir.path);
    ASSERT_EQ(long(kept.size()), first.lines);

    // A line first drawn a frame later: drawn, not kept.
    const long lines = eng::SdlRenderDevice::linesRendered();
    obj("Canvas/Loading/Text").get<eng::UIText>()->text = "Still loading...";
    step();
    ArtCache::flush();
    EXPECT_EQ(eng::SdlRenderDevice::linesRendered(), lines + 1);
    EXPECT_EQ(textFiles(dir.path), kept);

    // Long names are hashed into file names: a file holding another line is not taken for it.
    fs::copy_file(kept[0], kept[1], fs::copy_options::overwrite_existing);
    const Start again = start();
    EXPECT_EQ(again.lines, 1) << "the line whose file was overwritten";
    EXPECT_TRUE(same(again.frame, first.frame));
    EXPECT_EQ(start().lines, 0) << "and its file rewritten";
}

TEST_F(ArtCacheTest, ThePanelTheWarmUpPutAwayIsReadBackWhenOpenedAndLooksTheSame) {
    // The home screen as a player opens the how-to panel a moment after it appears.
    auto openHowTo = [this] {
        freshRun();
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

TEST_F(ArtCacheTest, TheArtABuildShipsIsReadOnAFirstStartAndNeverWritten) {
    const Start uncached = start();
    // What the build does: every picture painted into the folder the game ships with.
    storage_test::TempDir shipped;
    ArtCache::open(shipped.str());
    ArtCache::startWriting();
    Sprites::paintAll();
    ArtCache::close();
    const fs::path shippedBackdrop = shipped.path / "front%2Fbg_loader.art";
    ASSERT_TRUE(fs::exists(shippedBackdrop));

    openCache((dir.path / "user").string(), shipped.str());
    const Start first = start();
    EXPECT_EQ(first.painted, 0) << "a first start paints nothing";
    EXPECT_TRUE(same(first.frame, uncached.frame));
    EXPECT_FALSE(fs::exists(ArtCache::fileFor(kBackdrop))) << "shipped pictures are not copied";
    EXPECT_EQ(size_t(textFiles(dir.path / "user").size()), size_t(first.lines)) << "only its lines are kept";

    // Shipped by another build: painted, and kept in the writable folder; the shipped file stays.
    std::string stale = storage_test::readFile(shippedBackdrop);
    stale[kBuildAt] = char(stale[kBuildAt] ^ 0x5A);
    storage_test::writeFile(shippedBackdrop, stale);
    const Start again = start();
    EXPECT_EQ(again.painted, 1);
    EXPECT_TRUE(same(again.frame, uncached.frame));
    EXPECT_TRUE(fs::exists(ArtCache::fileFor(kBackdrop)));
    EXPECT_EQ(storage_test::readFile(shippedBackdrop), stale);
    EXPECT_EQ(start().painted, 0) << "the repainted backdrop is read from the writable folder";
}

TEST_F(ArtCacheTest, ADamagedShortOrStaleFileIsPaintedAgainAndRewritten) {
    openCache(dir.str());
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
        {"painted by another build", [&] { poke(kBuildAt); }},
        {"longer than its picture", [&] { fs::resize_file(file, size + 4); }},
        {"another sprite's file",
         [&] { fs::copy_file(ArtCache::fileFor("front/ribbon"), file, fs::copy_options::overwrite_existing); }},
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
    openCache((blocker / "art").string());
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
        openCache(folder);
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

namespace {
// Opens the writing end of a FIFO again and again once `patience` has passed, so that a reader
// blocked on it sees the end of it: a start that blocks on the FIFO then fails instead of hanging.
class FifoUnblocker {
public:
    FifoUnblocker(const fs::path& fifo, std::chrono::seconds patience)
        : thread_([this, fifo, patience] {
              std::unique_lock<std::mutex> lock(mutex_);
              if (done_changed_.wait_for(lock, patience, [&] { return done_; })) return;
              while (!done_) {
                  fired_ = true;
                  if (int fd = ::open(fifo.c_str(), O_WRONLY | O_NONBLOCK); fd >= 0) ::close(fd);
                  done_changed_.wait_for(lock, std::chrono::milliseconds(100), [&] { return done_; });
              }
          }) {}
    // Whether the reader had to be set free.
    bool stop() {
        {
            std::lock_guard<std::mutex> lock(mutex_);
            done_ = true;
        }
        done_changed_.notify_all();
        thread_.join();
        return fired_;
    }
    ~FifoUnblocker() {
        if (thread_.joinable()) stop();
    }

private:
    std::mutex mutex_;
    std::condition_variable done_changed_;
    bool done_ = false, fired_ = false;
    std::thread thread_;
};
}  // namespace

TEST_F(ArtCacheTest, ANameThatHoldsNoPlainFileIsAMissingPictureAndNeverBlocksTheStart) {
    openCache(dir.str());
    const Start first = start();
    const fs::path file = ArtCache::fileFor(kBackdrop);
    const std::string good = storage_test::readFile(file);
    storage_test::TempDir other;
    const fs::path elsewhere = other.path / "copy.art";
    storage_test::writeFile(elsewhere, good);
    const struct {
        const char* what;
        std::function<void()> make;
    } cases[] = {
        {"a FIFO", [&] { ASSERT_EQ(::mkfifo(file.c_str(), 0644), 0) << std::strerror(errno); }},
        {"a link to a good copy", [&] { fs::create_symlink(elsewhere, file); }},
        {"a folder", [&] { fs::create_directory(file); }},
    };
    for (const auto& c : cases) {
        fs::remove(file);
        c.make();
        FifoUnblocker unblocker(file, std::chrono::seconds(10));
        const Start again = start();
        EXPECT_FALSE(unblocker.stop()) << c.what << ": the start waited on it";
        EXPECT_EQ(again.painted, 1) << c.what << ": the backdrop is painted, not read through it";
        EXPECT_TRUE(same(again.frame, first.frame)) << c.what;
        EXPECT_EQ(storage_test::readFile(elsewhere), good) << c.what << ": nothing written through a link";
        std::error_code ec;
        fs::remove_all(file, ec);
    }
}

TEST_F(ArtCacheTest, AFileWhoseHeaderIsNotWhatItHoldsIsPaintedAgainAndRewritten) {
    openCache(dir.str());
    const Start first = start();
    // Kept with the size they came out at, so the size in the file is all a start has to go by.
    const fs::path line = textFiles(dir.path).front();
    const fs::path form = ArtCache::fileFor(ArtCache::madeName("form", "ui/bar_bg", {400, 44, 0, 0}));
    ASSERT_TRUE(fs::exists(form)) << "the loader's stretched bar";
    auto swapped = [](const fs::path& file) {
        std::string bytes = storage_test::readFile(file);
        char width[4];
        std::memcpy(width, &bytes[kWidthAt], 4);
        std::memcpy(&bytes[kWidthAt], &bytes[kHeightAt], 4);
        std::memcpy(&bytes[kHeightAt], width, 4);
        return bytes;
    };
    const struct {
        const char* what;
        fs::path file;
        long Start::*remade;
    } cases[] = {
        {"a line of text with its width and height swapped", line, &Start::lines},
        {"a stretched picture with its width and height swapped", form, &Start::resampled},
    };
    for (const auto& c : cases) {
        const std::string good = storage_test::readFile(c.file);
        const std::string bad = swapped(c.file);
        ASSERT_NE(bad, good) << c.what;
        storage_test::writeFile(c.file, bad);
        const Start again = start();
        EXPECT_EQ(again.*c.remade, 1) << c.what << ": made again";
        EXPECT_TRUE(same(again.frame, first.frame)) << c.what;
        EXPECT_EQ(storage_test::readFile(c.file), good) << c.what << ": rewritten";
    }
    const Start last = start();
    EXPECT_EQ(last.lines + last.resampled, 0) << "the rewritten files are used";
}

}  // namespace
