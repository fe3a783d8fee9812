// SPDX-License-Identifier: MIT
// `cmake --install` into a prefix gives a game that runs from there on its own: the binary, its
// desktop entry, the icon in every size, the settings file, which the installed game reads, and
// the art the build painted (every picture, and the text of a first start's first frame), which
// even its first start reads instead of painting. The uninstall target takes all of it away and
// nothing else: the saves that share ~/.local/share/ludo-snakes/ with an install there stay.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <unistd.h>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <nlohmann/json.hpp>
#include <string>
#include "ChildProcess.h"
#include "frontend/AppIcon.h"
#include "settings/SavedSettings.h"

namespace {

namespace fs = std::filesystem;
using nlohmann::json;
using testing_support::ChildProcess;
using testing_support::freshFolder;

std::string readFile(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// Width and height from a PNG's header, or {0, 0} when the file is not a PNG.
std::pair<int, int> pngSize(const fs::path& p) {
    const std::string b = readFile(p);
    if (b.size() < 24 || b.compare(1, 3, "PNG") != 0) return {0, 0};
    auto be = [&](size_t at) {
        return int((unsigned char)b[at]) << 24 | int((unsigned char)b[at + 1]) << 16 |
               int((unsigned char)b[at + 2]) << 8 | int((unsigned char)b[at + 3]);
    };
    return {be(16), be(20)};
}

// The build's install manifest is one file: one test at a time installs and uninstalls.
class BuildLock {
public:
    BuildLock() : fd_(::open(LS_BINARY_DIR "/install-test.lock", O_RDWR | O_CREAT | O_CLOEXEC, 0644)) {
        if (fd_ >= 0) ::flock(fd_, LOCK_EX);
    }
    ~BuildLock() {
        if (fd_ >= 0) ::close(fd_);
    }

private:
    int fd_;
};

// The README's lines: `cmake --install` into the prefix, and the uninstall target.
int install(const fs::path& prefix) {
    return std::system((std::string(LS_CMAKE_COMMAND) + " --install " + LS_BINARY_DIR + " --prefix " + prefix.string() +
                        " > /dev/null")
                           .c_str());
}
int uninstall() {
    return std::system(
        (std::string(LS_CMAKE_COMMAND) + " --build " + LS_BINARY_DIR + " --target uninstall > /dev/null").c_str());
}

// Every file under `root` with its bytes.
std::map<std::string, std::string> tree(const fs::path& root) {
    std::map<std::string, std::string> files;
    std::error_code none;
    for (const auto& e : fs::recursive_directory_iterator(root, none))
        if (e.is_regular_file()) files[fs::relative(e.path(), root).string()] = readFile(e.path());
    return files;
}

TEST(Install, IntoAPrefixGivesAGameThatStartsFromThere) {
    const fs::path prefix = freshFolder();
    BuildLock lock;
    ASSERT_EQ(install(prefix), 0);

    const fs::path game = prefix / "bin" / "ludo-snakes";
    ASSERT_TRUE(fs::is_regular_file(game));
    const std::string entry = readFile(prefix / "share/applications/ludo-snakes.desktop");
    EXPECT_NE(entry.find("\nExec=ludo-snakes\n"), std::string::npos) << entry;
    EXPECT_NE(entry.find("\nIcon=ludo-snakes\n"), std::string::npos) << entry;
    for (int size : frontend::kIconSizes) {
        const std::string n = std::to_string(size);
        const fs::path icon = prefix / "share/icons/hicolor" / (n + "x" + n) / "apps/ludo-snakes.png";
        EXPECT_EQ(pngSize(icon), std::make_pair(size, size)) << icon;
    }

    // Mark the installed settings file, so the game shows which one it read.
    const fs::path settings = prefix / "share/ludo-snakes/ads.json";
    json s = json::parse(readFile(settings));
    s["EmailTo"] = "installed@example.org";
    std::ofstream(settings) << s.dump(2);

    ChildProcess run(game.string(), {"--automation", "--render", "none", "--data-dir", freshFolder()}, {"LS_CONFIG"});
    run.send(json{{"cmd", "statics"}, {"type", "AdInfo"}}.dump());
    const json r = json::parse(run.readLine(), nullptr, false);
    ASSERT_TRUE(r.is_object()) << run.errors();
    EXPECT_EQ(r["fields"]["EmailTo"], "installed@example.org");
    run.send(json{{"cmd", "quit"}}.dump());
    EXPECT_EQ(run.wait(), 0) << run.errors();

    // A first start that draws: its pictures, and the lines of text its first frame shows, come
    // from the install, so it keeps nothing in an art cache of its own.
    EXPECT_TRUE(fs::is_regular_file(prefix / "share/ludo-snakes/art/front%2Fbg_loader.art"));
    const fs::path cache = freshFolder();
    ChildProcess drawn(game.string(), {"--automation", "--render", "offscreen", "--data-dir", freshFolder()},
                       {"LS_CONFIG", "XDG_CACHE_HOME=" + cache.string()});
    drawn.send(json{{"cmd", "step"}}.dump());
    EXPECT_EQ(json::parse(drawn.readLine(), nullptr, false).value("ok", false), true) << drawn.errors();
    drawn.send(json{{"cmd", "quit"}}.dump());
    EXPECT_EQ(drawn.wait(), 0) << drawn.errors();
    std::error_code none;
    for (const auto& e : fs::directory_iterator(cache / "ludo-snakes/art", none))
        ADD_FAILURE() << e.path() << " was painted or drawn";
}

TEST(Install, UninstallingFromHomeLeavesThePlayersSaves) {
    // A player whose prefix is ~/.local, as the README has it: the saves go to
    // ~/.local/share/ludo-snakes/, the folder the install shares.
    const fs::path home = freshFolder(), prefix = home / ".local";
    const std::vector<std::string> env = {"HOME=" + home.string(), "XDG_DATA_HOME", "XDG_CACHE_HOME", "LS_CONFIG"};
    const fs::path saves = prefix / "share/ludo-snakes";
    BuildLock lock;
    ASSERT_EQ(install(prefix), 0);
    ChildProcess run((prefix / "bin/ludo-snakes").string(), {"--automation", "--render", "none"}, env);
    run.send(json{{"cmd", "prefs"}, {"set", {{saved::star.name, 1234}}}}.dump());
    run.readLine();
    run.send(json{{"cmd", "quit"}}.dump());
    ASSERT_EQ(run.wait(), 0) << run.errors();
    ASSERT_TRUE(fs::is_regular_file(saves / "ads.json"));
    auto before = tree(saves);
    std::erase_if(before, [](const auto& f) { return f.first == "ads.json" || f.first.rfind("art/", 0) == 0; });
    ASSERT_FALSE(before.empty()) << "the game saved nothing in " << saves;

    ASSERT_EQ(uninstall(), 0);
    EXPECT_EQ(tree(saves), before);  // the saves, byte for byte, and nothing of the install
    for (const char* gone : {"bin/ludo-snakes", "share/applications/ludo-snakes.desktop", "share/ludo-snakes/art",
                             "share/man/man6/ludo-snakes.6.gz", "share/doc/ludo-snakes"})
        EXPECT_FALSE(fs::exists(prefix / gone)) << gone;

    // A game installed again starts on those saves.
    ASSERT_EQ(install(prefix), 0);
    ChildProcess again((prefix / "bin/ludo-snakes").string(), {"--automation", "--render", "none"}, env);
    again.send(json{{"cmd", "prefs"}}.dump());
    const json r = json::parse(again.readLine(), nullptr, false);
    ASSERT_TRUE(r.is_object()) << again.errors();
    EXPECT_EQ(r["prefs"][saved::star.name]["value"], 1234);
    again.send(json{{"cmd", "quit"}}.dump());
    EXPECT_EQ(again.wait(), 0) << again.errors();
    EXPECT_EQ(uninstall(), 0);
}

}  // namespace
