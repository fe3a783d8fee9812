// SPDX-License-Identifier: MIT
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

class AnalyticsTest : public ServicesTest {
protected:
    void SetUp() override {
        ServicesTest::SetUp();
        std::string tmpl = (fs::temp_directory_path() / "ls-analytics-XXXXXX").string();
        dir = mkdtemp(tmpl.data());
        eng::DataFolder::set(dir.string());
    }
    void TearDown() override {
        eng::DataFolder::set("");
        fs::remove_all(dir);
        ServicesTest::TearDown();
    }
    std::vector<nlohmann::json> fileLines() const {
        std::vector<nlohmann::json> out;
        std::ifstream in(dir / "analytics.jsonl");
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
        EXPECT_EQ(l.size(), 3u);
        EXPECT_TRUE(std::regex_match(l["time"].get<std::string>(), iso)) << l;
    }
    EXPECT_EQ(lines[0]["session"], lines[1]["session"]);
    EXPECT_FALSE(lines[0]["session"].get<std::string>().empty());
}

TEST_F(AnalyticsTest, EventsAreRecordedWithFrameAndGameTime) {
    step(3, 0.25f);
    eng::Engine::get().clock.timeScale = 0;
    step(2, 0.25f);
    Analytics::logEvent("GAME_Ludo_Pause");
    const auto events = Analytics::take();
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].name, "GAME_Ludo_Pause");
    EXPECT_EQ(events[0].frame, 5);
    EXPECT_DOUBLE_EQ(events[0].time, 0.75);
    EXPECT_TRUE(Analytics::take().empty());
}

TEST_F(AnalyticsTest, CollectionOffKeepsNothing) {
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
        step();
        EXPECT_EQ(answers, 1);
        EXPECT_EQ(okSeen, c.ok);
        EXPECT_EQ(statusSeen, c.status);
        EXPECT_EQ(where, std::this_thread::get_id());
    }
    EXPECT_EQ(requests("analyticsInit").size(), 2u);
}

}  // namespace
