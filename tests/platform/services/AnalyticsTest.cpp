// SPDX-License-Identifier: MIT
#include <sys/stat.h>
#include <filesystem>
#include <fstream>
#include <regex>
#include <thread>
#include "ServicesTestSupport.h"
#include "platform/services/Analytics.h"
#include "platform/storage/DataFolder.h"
#include "settings/SceneNames.h"

using namespace services_test;
using eng::Analytics;
namespace fs = std::filesystem;

namespace {

// Logs events through Analytics and checks where they end up: as JSON lines in analytics.jsonl, or
// as records in memory read with all() and take(). SetUp makes a temporary directory the data
// folder before a test logs anything, and TearDown detaches and deletes it. Tests that look at the
// file switch fileOutput on first. The readiness test instead checks that an answer waits for the
// next frame.
class AnalyticsTest : public ServicesTest {
protected:
    void SetUp() override {
        ServicesTest::SetUp();
        // mkdtemp overwrites the six X's in place, so the template has to be a writable string.
        std::string tmpl = (fs::temp_directory_path() / "ls-analytics-XXXXXX").string();
        dir = mkdtemp(tmpl.data());
        eng::DataFolder::set(dir.string());
    }
    void TearDown() override {
        // The data folder moves away from dir before dir is deleted, so it does not name a missing
        // directory.
        eng::DataFolder::set("");
        fs::remove_all(dir);
        ServicesTest::TearDown();
    }
    std::vector<nlohmann::json> fileLines() const {
        std::vector<nlohmann::json> out;
        std::ifstream in(dir / "analytics.jsonl");
        // A malformed line makes parse throw and fails the test. A missing file gives an empty
        // list.
        for (std::string line; std::getline(in, line);) out.push_back(nlohmann::json::parse(line));
        return out;
    }
    fs::path dir;
};

TEST_F(AnalyticsTest, EachEventIsOneJsonLineInTheDataFolder) {
    Analytics::fileOutput = true;
    Analytics::logEvent(scene::HOME);
    Analytics::logEvent("HOME_Rate");
    const auto lines = fileLines();
    ASSERT_EQ(lines.size(), 2u);
    const std::regex iso(R"(\d{4}-\d\d-\d\dT\d\d:\d\d:\d\d\.\d{3}Z)");
    EXPECT_EQ(lines[0]["name"], scene::HOME);
    EXPECT_EQ(lines[1]["name"], "HOME_Rate");
    for (const auto& l : lines) {
        // Exactly name, time and session: a field added to the line must be added here too.
        EXPECT_EQ(l.size(), 3u);
        EXPECT_TRUE(std::regex_match(l["time"].get<std::string>(), iso)) << l;
    }
    EXPECT_EQ(lines[0]["session"], lines[1]["session"]);
    EXPECT_FALSE(lines[0]["session"].get<std::string>().empty());
}

TEST_F(AnalyticsTest, AFullFileBecomesTheOlderOneAndTheNewestEventsStay) {
    Analytics::fileOutput = true;
    // fileLimit is static and outlives the test. It is put back right after the logging, before a
    // failing ASSERT can leave the function.
    const size_t limit = Analytics::fileLimit;
    Analytics::fileLimit = 1000;
    const auto readNames = [](const fs::path& file) {
        std::vector<std::string> names;
        std::ifstream in(file);
        for (std::string line; std::getline(in, line);) names.push_back(nlohmann::json::parse(line)["name"]);
        return names;
    };
    // At 90 bytes a line, 11 lines fit in 1000 bytes, so 60 events fill five files and leave 5
    // lines in a sixth.
    constexpr int kEvents = 60;  // about 90 bytes a line: several rotations
    for (int i = 0; i < kEvents; ++i) Analytics::logEvent("E" + std::to_string(i));
    Analytics::fileLimit = limit;
    EXPECT_LE(fs::file_size(dir / "analytics.jsonl"), 1000u);
    EXPECT_LE(fs::file_size(dir / "analytics.jsonl.1"), 1000u);
    EXPECT_GT(fs::file_size(dir / "analytics.jsonl.1"), 900u);  // rotated only when the next line would not fit
    // Two files remain after several rotations, so an older file is replaced rather than numbered
    // further.
    EXPECT_EQ(std::distance(fs::directory_iterator(dir), fs::directory_iterator()), 2);
    // The older file, then the current one: the newest events, in order, none missing.
    std::vector<std::string> names = readNames(dir / "analytics.jsonl.1");
    for (const std::string& n : readNames(dir / "analytics.jsonl")) names.push_back(n);
    ASSERT_GE(names.size(), 10u);
    // With 11 + 5 = 16 names read back, the first must be E44 (60 - 16 + 0) and the last E59. A
    // gap or a swap shifts a name off its number.
    for (size_t i = 0; i < names.size(); ++i) EXPECT_EQ(names[i], "E" + std::to_string(kEvents - names.size() + i));
}

// What stands at the file's name and is not a file of ours is left alone: a link is not followed,
// a FIFO (nobody reading it) does not stop the game.
TEST_F(AnalyticsTest, TheFileIsNeverWrittenThroughALinkNorIntoAFifo) {
    Analytics::fileOutput = true;
    const fs::path file = dir / "analytics.jsonl", precious = dir / "prefs.sqlite";
    std::ofstream(precious) << "the saved settings";
    fs::create_symlink(precious, file);
    Analytics::logEvent(scene::HOME);
    std::ifstream in(precious);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "the saved settings");
    // Removes the link itself, not its target, which frees the name for the FIFO.
    fs::remove(file);
    // Opening a FIFO for writing normally blocks until a reader appears, so a plain open in
    // logEvent would hang here.
    ASSERT_EQ(mkfifo(file.c_str(), 0644), 0);
    Analytics::logEvent(scene::HOME);
    EXPECT_EQ(Analytics::all().size(), 2u) << "the events are kept in memory";
}

TEST_F(AnalyticsTest, EventsAreRecordedWithFrameAndGameTime) {
    // Three frames of 0.25 give 0.75 s of game time. The two frames after the clock stops still
    // count as frames but add no time, hence frame 5 at 0.75.
    step(3, 0.25f);
    eng::Engine::get().clock.timeScale = 0;
    step(2, 0.25f);
    Analytics::logEvent("GAME_Ludo_Pause");
    const auto events = Analytics::take();
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].name, "GAME_Ludo_Pause");
    EXPECT_EQ(events[0].frame, 5);
    EXPECT_DOUBLE_EQ(events[0].time, 0.75);
    // take() hands the events over and empties the store, so a second call finds nothing.
    EXPECT_TRUE(Analytics::take().empty());
}

TEST_F(AnalyticsTest, CollectionOffKeepsNothing) {
    // File output is on, so the missing file can only be the work of the collection switch.
    Analytics::fileOutput = true;
    Analytics::setCollectionEnabled(false);
    Analytics::logEvent(scene::HOME);
    EXPECT_TRUE(Analytics::all().empty());
    EXPECT_FALSE(fs::exists(dir / "analytics.jsonl"));
}

TEST_F(AnalyticsTest, ReadinessIsAnsweredOnTheMainThreadAtTheNextFrame) {
    const struct {
        const char* status;
        bool ok;
    } cases[] = {{"Available", true}, {"UnavailableMissing", false}};
    for (const auto& c : cases) {
        Analytics::dependencyStatus = c.status;
        Analytics::init();
        int answers = 0;
        // Starts as the opposite of the expected answer, so a callback that never sets it fails
        // the check.
        bool okSeen = !c.ok;
        std::string statusSeen;
        std::thread::id where;
        Analytics::checkDependencies([&](bool ok, const std::string& status) {
            ++answers;
            okSeen = ok;
            statusSeen = status;
            where = std::this_thread::get_id();
        });
        EXPECT_EQ(answers, 0);
        // The callback writes to locals of this loop pass by reference, so it has to run before
        // the pass ends.
        step();
        EXPECT_EQ(answers, 1);
        EXPECT_EQ(okSeen, c.ok);
        EXPECT_EQ(statusSeen, c.status);
        EXPECT_EQ(where, std::this_thread::get_id());
    }
    EXPECT_EQ(requests("analyticsInit").size(), 2u);
}

}  // namespace
