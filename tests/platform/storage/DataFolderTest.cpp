// SPDX-License-Identifier: MIT
#include "platform/storage/DataFolder.h"

#include "platform/storage/StorageTestSupport.h"
#include "support/WorldTest.h"

#include <cstdlib>
#include <functional>
#include <string>

using eng::DataFolder;
using namespace storage_test;

namespace {

// A variable of the environment as it was, put back when the test ends.
class SavedEnv {
public:
    explicit SavedEnv(const char* name) : name_(name) {
        const char* v = std::getenv(name);
        had_ = v != nullptr;
        if (had_) value_ = v;
    }
    ~SavedEnv() { had_ ? setenv(name_, value_.c_str(), 1) : unsetenv(name_); }

private:
    const char* name_;
    bool had_ = false;
    std::string value_;
};

// Other tests of the same process choose a folder of their own (every game test does) and leave
// it chosen, so each test here starts from the default and from its own environment.
class DataFolderTest : public testing_support::WorldTest {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        DataFolder::unlock();
        DataFolder::set("");
    }
    void TearDown() override {
        DataFolder::unlock();
        DataFolder::set("");
        WorldTest::TearDown();
    }
    SavedEnv xdg_{"XDG_DATA_HOME"}, home_{"HOME"};
    TempDir dir;
};

TEST_F(DataFolderTest, DefaultFollowsXdgDataHomeThenHome) {
    setenv("XDG_DATA_HOME", (dir.path / "xdg").c_str(), 1);
    EXPECT_EQ(DataFolder::path(), (dir.path / "xdg" / "ludo-snakes").string() + "/");
    EXPECT_TRUE(fs::is_directory(dir.path / "xdg" / "ludo-snakes"));

    setenv("XDG_DATA_HOME", "relative/is/ignored", 1);
    setenv("HOME", dir.str().c_str(), 1);
    EXPECT_EQ(DataFolder::path(), (dir.path / ".local" / "share" / "ludo-snakes").string() + "/");

    DataFolder::set((dir.path / "chosen").string());
    EXPECT_EQ(DataFolder::path(), (dir.path / "chosen").string() + "/");
}

// The lock file only carries the holder's pid: deleting it, or putting something else at its
// name, does not let a second copy in.
TEST_F(DataFolderTest, SecondProcessIsRefusedWhileTheFirstHoldsTheFolder) {
    const struct {
        const char* meddling;
        std::function<void(const fs::path&)> meddle;
        bool pidShown;
    } cases[] = {
        {"none", [](const fs::path&) {}, true},
        {"lock file deleted", [](const fs::path& lock) { fs::remove(lock); }, false},
        {"lock file replaced",
         [](const fs::path& lock) {
             fs::remove(lock);
             writeFile(lock, "");
         },
         false},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.meddling);
        TempDir folder;
        DataFolder::set(folder.str());
        writeFile(folder.path / "lock", "99999999999\n");  // a longer number, left by an earlier holder
        int ready[2], release[2];
        ASSERT_EQ(pipe(ready), 0);
        ASSERT_EQ(pipe(release), 0);
        const pid_t pid = fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) {
            close(ready[0]);
            close(release[1]);
            std::string error;
            const char ok = DataFolder::lock(error) ? 1 : 0;
            [[maybe_unused]] ssize_t n = write(ready[1], &ok, 1);
            char c;
            n = read(release[0], &c, 1);  // returns when the parent closes its end
            _exit(0);
        }
        close(ready[1]);
        close(release[0]);
        char childLocked = 0;
        ASSERT_EQ(read(ready[0], &childLocked, 1), 1);
        ASSERT_EQ(childLocked, 1);
        k.meddle(folder.path / "lock");

        std::string error;
        EXPECT_FALSE(DataFolder::lock(error));
        EXPECT_NE(error.find("already using the data folder " + DataFolder::path()), std::string::npos) << error;
        if (k.pidShown) EXPECT_NE(error.find("(pid " + std::to_string(pid) + ")"), std::string::npos) << error;

        close(release[1]);
        waitpid(pid, nullptr, 0);
        close(ready[0]);
        error.clear();
        EXPECT_TRUE(DataFolder::lock(error)) << error;
        DataFolder::unlock();
    }
}

TEST_F(DataFolderTest, ALinkAtTheLockFileLeavesWhatItPointsAtAlone) {
    DataFolder::set(dir.str());
    writeFile(dir.store(), "the saved settings");
    fs::create_symlink(dir.store(), dir.path / "lock");
    std::string error;
    EXPECT_TRUE(DataFolder::lock(error)) << error;
    EXPECT_EQ(readFile(dir.store()), "the saved settings");
    EXPECT_FALSE(fs::is_symlink(dir.path / "lock"));
    EXPECT_EQ(readFile(dir.path / "lock"), std::to_string(getpid()) + "\n");
}

TEST_F(DataFolderTest, FolderThatCannotBeCreatedIsRefusedWithAReason) {
    writeFile(dir.path / "file", "x");
    DataFolder::set((dir.path / "file" / "data").string());
    std::string error;
    EXPECT_FALSE(DataFolder::lock(error));
    EXPECT_NE(error.find("Cannot use the data folder"), std::string::npos) << error;
}

}  // namespace
