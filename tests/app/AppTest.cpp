// SPDX-License-Identifier: MIT
// The game binary end to end: its exit codes, its data-folder lock, its close on a signal and
// the cleanliness of its automation output.
#include <gtest/gtest.h>
#include <signal.h>
#include <unistd.h>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <set>
#include "ChildProcess.h"
#include "platform/storage/StorageTestSupport.h"
#include "settings/SavedSettings.h"
#include "settings/SceneNames.h"

namespace {

using nlohmann::json;
using testing_support::ChildProcess;
using testing_support::freshFolder;
using testing_support::runGame;

json reply(ChildProcess& p, const json& command) {
    p.send(command.dump());
    std::string line = p.readLine();
    json r = json::parse(line, nullptr, false);
    EXPECT_FALSE(r.is_discarded()) << "not JSON: " << line;
    return r;
}

TEST(App, VersionPrintsOneLine) {
    auto r = runGame({"--version"});
    EXPECT_EQ(r.code, 0);
    EXPECT_EQ(r.out, std::string("ludo-snakes ") + LS_VERSION + "\n");
}

TEST(App, BadFlagExits2) {
    auto r = runGame({"--automation", "--fps", "-3"});
    EXPECT_EQ(r.code, 2);
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(r.err.rfind("ludo-snakes: --fps", 0), 0u) << r.err;
}

TEST(App, UnknownSceneExits2WithTheGamesScenes) {
    auto r = runGame({"--automation", "--render", "none", "--data-dir", freshFolder(), "--scene", "Nowhere"});
    EXPECT_EQ(r.code, 2);
    std::string first = r.err.substr(0, r.err.find('\n'));
    for (const char* scene : {scene::Splash_HOME, scene::HOME, scene::MENU_Ludo, scene::GAME_Ludo, scene::GAME_Snake,
                              scene::SNAKE_Shop, scene::FillBarHome})
        EXPECT_NE(first.find(std::string(" ") + scene), std::string::npos) << scene << " in: " << first;
}

TEST(App, SimulateLudoPrintsOneJsonObject) {
    auto r = runGame({"--simulate-ludo", "hard,easy", "--matches", "20", "--seed", "3"});
    ASSERT_EQ(r.code, 0) << r.err;
    ASSERT_EQ(std::count(r.out.begin(), r.out.end(), '\n'), 1) << r.out;
    const json j = json::parse(r.out);
    EXPECT_EQ(j["players"], json({"RED", "GREEN"}));
    EXPECT_EQ(j["levels"], json({"hard", "easy"}));
    EXPECT_EQ(j["matches"], 20);
    EXPECT_EQ(j["rotated"], false);
    EXPECT_EQ(j["wins"][0].get<int>() + j["wins"][1].get<int>(), 20);
    EXPECT_DOUBLE_EQ(j["winRate"][0].get<double>(), j["wins"][0].get<int>() / 20.0);
    for (int i = 0; i < 2; ++i) {
        EXPECT_LE(j["ci95"][i][0].get<double>(), j["winRate"][i].get<double>());
        EXPECT_GE(j["ci95"][i][1].get<double>(), j["winRate"][i].get<double>());
    }
    EXPECT_GT(j["movesPerSecond"].get<double>(), 0);
    // The same seed, the same matches, however many threads share them.
    EXPECT_EQ(runGame({"--simulate-ludo", "hard,easy", "--matches", "20", "--seed", "3"})
                  .out.substr(0, r.out.find("movesPerSecond")),
              r.out.substr(0, r.out.find("movesPerSecond")));
    EXPECT_EQ(runGame({"--simulate-ludo", "hard,easy", "--matches", "20", "--seed", "3", "--threads", "1"})
                  .out.substr(0, r.out.find("movesPerSecond")),
              r.out.substr(0, r.out.find("movesPerSecond")));
    // Rotated, the wins are the levels' wherever they sat.
    const json rotated = json::parse(
        runGame({"--simulate-ludo", "oneply,averaging", "--matches", "20", "--seed", "3", "--rotate-seats"}).out);
    EXPECT_EQ(rotated["rotated"], true);
    EXPECT_EQ(rotated["levels"], json({"oneply", "averaging"}));
    EXPECT_EQ(rotated["wins"][0].get<int>() + rotated["wins"][1].get<int>(), 20);
}

TEST(App, WithoutADisplayTheWindowSaysSoInOneLine) {
    auto r = runGame({"--data-dir", freshFolder()}, {"DISPLAY", "WAYLAND_DISPLAY"});
    EXPECT_EQ(r.code, 1);
    EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << r.err;
    EXPECT_NE(r.err.find("--automation"), std::string::npos);
}

TEST(App, ASecondCopyOnTheSameDataFolderIsRefused) {
    std::string dir = freshFolder();
    ChildProcess first(ChildProcess::game(), {"--automation", "--render", "none", "--data-dir", dir});
    EXPECT_EQ(reply(first, {{"cmd", "scene"}})["ok"], true);  // it holds the folder now

    auto second = runGame({"--automation", "--render", "none", "--data-dir", dir});
    EXPECT_EQ(second.code, 1);
    EXPECT_NE(second.err.find("already using the data folder"), std::string::npos) << second.err;
    EXPECT_EQ(second.out, "");
    // The lock file only names the holder: without it the folder is still held.
    std::filesystem::remove(dir + "lock");
    auto unnamed = runGame({"--automation", "--render", "none", "--data-dir", dir});
    EXPECT_EQ(unnamed.code, 1) << unnamed.err;

    first.send(R"({"cmd":"quit"})");
    EXPECT_EQ(json::parse(first.readLine())["ok"], true);
    EXPECT_EQ(first.wait(), 0);
    // Closed, the folder is free again.
    auto third = runGame({"--automation", "--render", "none", "--data-dir", dir});
    EXPECT_EQ(third.code, 0) << third.err;
}

// A copy killed while it wrote a file leaves its temporary behind; the next start clears those of
// copies that are gone, in the data folder and in the art cache, and no other file.
TEST(App, AStartRemovesTheTemporariesKilledCopiesLeft) {
    namespace fs = std::filesystem;
    const std::string dir = freshFolder();
    storage_test::TempDir cache;
    const fs::path art = cache.path / "ludo-snakes" / "art";
    fs::create_directories(art);
    const pid_t gone = storage_test::endedPid();
    const struct {
        fs::path file;
        bool stays;
    } cases[] = {
        {storage_test::temporaryName(dir + "ScreenshotOxShare.png", gone, 0), false},
        {storage_test::temporaryName(art / "ui%2Fstar.art", gone, 7), false},
        {storage_test::temporaryName(dir + "ScreenshotOxShare.png", getpid(), 0), true},
        {dir + "notes.tmp", true},
    };
    for (const auto& k : cases) storage_test::writeFile(k.file, "half a file");
    auto r = runGame({"--automation", "--render", "offscreen", "--data-dir", dir}, {"XDG_CACHE_HOME=" + cache.str()});
    EXPECT_EQ(r.code, 0) << r.err;
    for (const auto& k : cases) EXPECT_EQ(fs::exists(k.file), k.stays) << k.file;
}

TEST(App, SigtermCommitsPendingSettings) {
    std::string dir = freshFolder();
    {
        ChildProcess game(ChildProcess::game(), {"--automation", "--render", "none", "--data-dir", dir});
        json r = reply(game, {{"cmd", "prefs"}, {"set", {{"AutomationProbe", 42}, {"AutomationText", "kept"}}}});
        ASSERT_EQ(r["ok"], true);
        game.signal(SIGTERM);
        EXPECT_EQ(game.wait(), 0) << game.errors();
    }
    ChildProcess again(ChildProcess::game(), {"--automation", "--render", "none", "--data-dir", dir});
    json prefs = reply(again, {{"cmd", "prefs"}})["prefs"];
    EXPECT_EQ(prefs["AutomationProbe"], (json{{"type", "int"}, {"value", 42}}));
    EXPECT_EQ(prefs["AutomationText"], (json{{"type", "text"}, {"value", "kept"}}));
}

// A stop between two frames of a command that would run for a day: the command ends with a
// "stopped" reply and the game closes normally, writing what was pending.
TEST(App, AStopDuringALongCommandEndsItAndClosesNormally) {
    for (int sig : {SIGTERM, SIGINT}) {
        std::string dir = freshFolder();
        {
            ChildProcess game(ChildProcess::game(), {"--automation", "--render", "none", "--data-dir", dir});
            ASSERT_EQ(reply(game, {{"cmd", "prefs"}, {"set", {{"AutomationProbe", sig}}}})["ok"], true);
            game.send(json{{"cmd", "advance"}, {"seconds", 86400}}.dump());
            usleep(300000);  // well inside the command's frames by now
            game.signal(sig);
            json r = json::parse(game.readLine(), nullptr, false);  // none at all before the stop was seen
            EXPECT_EQ(r.value("error", ""), "stopped") << r.dump();
            EXPECT_LT(r.value("realtime", 1e9), 86400);
            EXPECT_EQ(game.wait(), 0) << game.errors();
        }
        ChildProcess again(ChildProcess::game(), {"--automation", "--render", "none", "--data-dir", dir});
        EXPECT_EQ(reply(again, {{"cmd", "prefs"}})["prefs"]["AutomationProbe"],
                  (json{{"type", "int"}, {"value", sig}}));
    }
}

// A read-only data folder (a read-only disk, root or not): the game starts, reads what is
// stored, plays, says once that it cannot write, and still refuses a second copy.
TEST(App, AReadOnlyDataFolderStillPlaysAndKeepsOneCopy) {
    for (bool earlierRun : {true, false}) {
        const std::string dir = freshFolder();
        storage_test::runInChild([&](storage_test::ChildChecks& c) {
            if (!storage_test::enterPrivateMounts(c)) return;
            if (mount("tmpfs", dir.c_str(), "tmpfs", 0, "size=4m") != 0) {
                c.skip = "cannot mount a tmpfs";
                return;
            }
            const std::vector<std::string> args{"--automation", "--render", "none", "--data-dir", dir};
            if (earlierRun) {
                ChildProcess first(ChildProcess::game(), args);
                first.send(json{{"cmd", "prefs"}, {"set", {{saved::star.name, 12}}}}.dump());
                first.readLine();
                first.closeInput();
                c.check(first.wait() == 0, "the writable run ends normally");
            }
            c.check(mount(nullptr, dir.c_str(), nullptr, MS_REMOUNT | MS_RDONLY, nullptr) == 0, "remount read-only");
            ChildProcess game(ChildProcess::game(), args);
            game.send(json{{"cmd", "prefs"}}.dump());
            json prefs = json::parse(game.readLine(), nullptr, false);
            c.check(prefs.value("ok", false), "it started and answers: " + game.errors());
            if (earlierRun) c.check(prefs["prefs"][saved::star.name]["value"] == 12, "the stored stars are read");
            game.send(json{{"cmd", "prefs"}, {"set", {{saved::star.name, 13}}}}.dump());
            game.readLine();
            game.send(json{{"cmd", "step"}, {"frames", 200}}.dump());
            c.check(json::parse(game.readLine(), nullptr, false).value("frame", 0) == 200, "it plays");
            auto second = runGame(args);
            c.check(second.code == 1 && second.err.find("already using") != std::string::npos,
                    "a second copy is refused: " + second.err);
            game.closeInput();
            c.check(game.wait() == 0, "it closes normally");
            const std::string err = game.errors();
            c.check(err.find("Saved settings: cannot write") != std::string::npos, "it says why: " + err);
        });
    }
}

TEST(App, AutomationWritesOnlyRepliesAndAppQuitExitsAfterItsReply) {
    std::string dir = freshFolder();
    ChildProcess game(ChildProcess::game(), {"--automation", "--seed", "5", "--data-dir", dir, "--fps", "20"});
    json r = reply(game, {{"cmd", "scene"}});
    EXPECT_EQ(r, (json{{"ok", true}, {"scene", scene::Splash_HOME}}));  // opened before the first command, no frame yet
    r = reply(game, {{"cmd", "step"}, {"frames", 4}});
    EXPECT_EQ(r["frame"], 4);
    EXPECT_NEAR(r["realtime"].get<double>(), 0.2, 1e-6);
    EXPECT_EQ(reply(game, {{"cmd", "nonsense"}})["ok"], false);
    r = reply(game, {{"cmd", "screenshot"}, {"path", dir + "shot.png"}});
    EXPECT_EQ(r, (json{{"ok", true}, {"width", 540}, {"height", 864}}));
    EXPECT_TRUE(std::filesystem::exists(dir + "shot.png"));
    EXPECT_EQ(reply(game, {{"cmd", "app"}, {"state", "quit"}})["ok"], true);
    EXPECT_EQ(game.wait(), 0);
    EXPECT_EQ(game.output(), "");  // nothing after the last reply
}

TEST(App, StandardErrorHasInformationalLinesOnlyWhenVerboseAndTheLogIsWholeEitherWay) {
    for (bool verbose : {false, true}) {
        SCOPED_TRACE(verbose ? "--verbose" : "quiet");
        std::vector<std::string> args = {"--automation", "--render", "none", "--data-dir", freshFolder()};
        if (verbose) args.push_back("--verbose");
        // A settings file that is not there: a warning, which standard error always shows.
        ChildProcess game(ChildProcess::game(), args, {"LS_CONFIG=/nonexistent/ads.json"});
        reply(game, {{"cmd", "step"}, {"frames", 30}});
        const json log = reply(game, {{"cmd", "log"}});
        reply(game, {{"cmd", "quit"}});
        ASSERT_EQ(game.wait(), 0);
        int infos = 0;
        for (const json& l : log["lines"]) infos += l["level"] == "info";
        EXPECT_GT(infos, 0) << log;  // the start's notification channel, at least
        const std::string err = game.errors();
        EXPECT_EQ(err.find("[info] ") != std::string::npos, verbose) << err;
        EXPECT_NE(err.find("[warning] Ad settings: /nonexistent/ads.json cannot be read"), std::string::npos) << err;
    }
}

// A display of our own: Xvfb picks a free number and writes it on the given descriptor.
struct Display {
    ChildProcess xvfb{"/usr/bin/Xvfb", {"-displayfd", "1", "-screen", "0", "640x960x24", "-nolisten", "tcp"}};
    std::string name = ":" + xvfb.readLine();
    ~Display() {
        xvfb.signal(SIGTERM);
        xvfb.wait();
    }
    // The game's environment on it. The display's client libraries keep a few allocations to
    // the end; they are not ours.
    std::vector<std::string> env() const {
        const char* asan = getenv("ASAN_OPTIONS");
        return {"DISPLAY=" + name, "ASAN_OPTIONS=" + std::string(asan ? asan : "") + ":detect_leaks=0"};
    }
};

TEST(App, TheWindowClosesNormallyOnSigterm) {
    if (!std::filesystem::exists("/usr/bin/Xvfb")) GTEST_SKIP() << "no Xvfb";
    Display display;
    ASSERT_NE(display.name, ":");
    std::string dir = freshFolder();
    ChildProcess game(ChildProcess::game(), {"--data-dir", dir, "--window", "270x432"}, display.env());
    // The store's file appears once the game has started up; from then on it owns the folder.
    for (int i = 0; i < 3000 && !std::filesystem::exists(dir + "prefs.sqlite"); ++i) usleep(10000);
    ASSERT_TRUE(std::filesystem::exists(dir + "prefs.sqlite")) << game.errors();
    game.signal(SIGTERM);
    EXPECT_EQ(game.wait(), 0) << game.errors();
    auto next = runGame({"--automation", "--render", "none", "--data-dir", dir});
    EXPECT_EQ(next.code, 0) << next.err;  // the lock went with it
}

// A new window is mapped as shown, hidden, shown: no trip to the background, so the start posts
// its one notification on the channel the screen names, and nothing about resuming.
TEST(App, AWindowThatOpensIsNotSentToTheBackground) {
    if (!std::filesystem::exists("/usr/bin/Xvfb")) GTEST_SKIP() << "no Xvfb";
    Display display;
    ASSERT_NE(display.name, ":");
    std::string dir = freshFolder();
    ChildProcess game(ChildProcess::game(), {"--data-dir", dir, "--window", "270x432", "--verbose"}, display.env());
    const std::string line = "Channel created: ", named = line + "NotificationChannel{id=default_channel_id,";
    // The start's notification is built in the first frame; a second would follow soon after.
    for (int i = 0; i < 3000 && game.errors().find(line) == std::string::npos; ++i) usleep(10000);
    usleep(1000000);
    game.signal(SIGTERM);
    ASSERT_EQ(game.wait(), 0) << game.errors();
    const std::string err = game.errors();
    int channels = 0;
    for (size_t at = err.find(line); at != std::string::npos; at = err.find(line, at + 1)) {
        ++channels;
        EXPECT_EQ(err.compare(at, named.size(), named), 0) << err.substr(at, err.find('\n', at) - at);
    }
    EXPECT_EQ(channels, 1) << err;
}

// A window quit right after its first frame, while its sound system is most likely still
// opening: the game ends without waiting for it, and yet the reply is out, the settings are
// stored, the analytics lines written and the folder free for the next run. Twice, so that
// a second run also ends that way.
TEST(App, AWindowQuitRightAfterStartingKeepsEverything) {
    if (!std::filesystem::exists("/usr/bin/Xvfb")) GTEST_SKIP() << "no Xvfb";
    Display display;
    ASSERT_NE(display.name, ":");
    std::string dir = freshFolder();
    for (int run = 1; run <= 2; ++run) {
        SCOPED_TRACE(run);
        ChildProcess game(ChildProcess::game(),
                          {"--automation", "--render", "window", "--window", "270x432", "--data-dir", dir},
                          display.env());
        json prefs = reply(game, {{"cmd", "prefs"}})["prefs"];
        EXPECT_EQ(prefs.contains("AutomationProbe"), run == 2);
        if (run == 2) {
            EXPECT_EQ(prefs["AutomationProbe"], (json{{"type", "int"}, {"value", 1}}));
        }
        ASSERT_EQ(reply(game, {{"cmd", "prefs"}, {"set", {{"AutomationProbe", run}}}})["ok"], true);
        EXPECT_EQ(reply(game, {{"cmd", "step"}})["frame"], 1);
        EXPECT_EQ(reply(game, {{"cmd", "quit"}})["ok"], true);
        EXPECT_EQ(game.wait(), 0) << game.errors();
        EXPECT_EQ(game.output(), "");
    }
    // Every analytics line whole, from both runs.
    std::ifstream analytics(dir + "analytics.jsonl");
    std::set<std::string> sessions;
    for (std::string line; std::getline(analytics, line);) {
        json e = json::parse(line, nullptr, false);
        ASSERT_FALSE(e.is_discarded()) << line;
        sessions.insert(e.value("session", ""));
    }
    EXPECT_EQ(sessions.size(), 2u);
    auto next = runGame({"--automation", "--render", "none", "--data-dir", dir});
    EXPECT_EQ(next.code, 0) << next.err;
    ChildProcess again(ChildProcess::game(), {"--automation", "--render", "none", "--data-dir", dir});
    EXPECT_EQ(reply(again, {{"cmd", "prefs"}})["prefs"]["AutomationProbe"], (json{{"type", "int"}, {"value", 2}}));
}

// The fill-bar loader's routine waits on its bar when the session quits: the process still
// ends with nothing left behind (the sanitizer build reports a leak and fails the exit).
TEST(App, AQuitWithARoutineStillWaitingLeavesNothingBehind) {
    ChildProcess game(ChildProcess::game(), {"--automation", "--render", "none", "--data-dir", freshFolder(), "--scene",
                                             scene::FillBarLoader});
    EXPECT_EQ(reply(game, {{"cmd", "step"}, {"frames", 30}})["frame"], 30);
    EXPECT_EQ(reply(game, {{"cmd", "quit"}})["ok"], true);
    EXPECT_EQ(game.wait(), 0) << game.errors();
    EXPECT_EQ(game.errors().find("LeakSanitizer"), std::string::npos) << game.errors();
}

TEST(App, EndOfInputIsAQuit) {
    auto r = runGame({"--automation", "--render", "none", "--data-dir", freshFolder()});
    EXPECT_EQ(r.code, 0) << r.err;
    EXPECT_EQ(r.out, "");
}

}  // namespace
