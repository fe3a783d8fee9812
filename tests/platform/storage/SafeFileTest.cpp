// SPDX-License-Identifier: MIT
#include "platform/storage/SafeFile.h"

#include <sys/resource.h>
#include <sys/stat.h>

#include <cerrno>
#include <csignal>
#include <cstring>

#include "platform/storage/StorageTestSupport.h"

using namespace storage_test;

namespace {

// Checks that writeFileWhole() replaces a file whole or leaves it alone, that openRegularFile()
// opens nothing but regular files, and that removeStaleTemporaries() clears up after ended
// processes. The writer fills a temporary beside the target and renames it into place, so a
// failure must leave the old file and no temporary of its own. This helper repeats the writer's
// naming, for example picture.png.tmp-123-0 for pid 123 and counter 0. The two must agree, or the
// tests of taken and stale names would meet no real temporary.
std::string temporaryName(const fs::path& file, long pid, int counter) {
    return file.string() + ".tmp-" + std::to_string(pid) + "-" + std::to_string(counter);
}

// A pid no process has: a child that has ended and been reaped.
pid_t endedPid() {
    const pid_t pid = fork();
    // _exit() skips the exit handlers and buffered output copied from the parent.
    if (pid == 0) _exit(0);
    int status = 0;
    // Until it is reaped, an ended child remains as a zombie and its pid still counts as existing.
    waitpid(pid, &status, 0);
    return pid;
}

TEST(SafeFileTest, WritesTheWholeFileOverTheOldOneAndLeavesNoTemporary) {
    TempDir dir;
    const fs::path file = dir.path / "picture.png";
    writeFile(file, "old and longer than the new bytes");
    const std::string bytes(100000, 'x');
    const eng::FileResult r = eng::writeFileWhole(file.string(), bytes.data(), bytes.size());
    EXPECT_TRUE(r.ok) << r.error;
    EXPECT_EQ(readFile(file), bytes);
    EXPECT_EQ(filesStartingWith(dir.path, "picture.png.tmp").size(), 0u);
}

TEST(SafeFileTest, LinkAtTheTargetIsReplacedNotWrittenThrough) {
    TempDir dir;
    writeFile(dir.store(), "the saved settings");
    const fs::path file = dir.path / "picture.png";
    fs::create_symlink(dir.store(), file);
    const eng::FileResult r = eng::writeFileWhole(file.string(), "PNG", 3);
    EXPECT_TRUE(r.ok) << r.error;
    EXPECT_EQ(readFile(dir.store()), "the saved settings");
    EXPECT_FALSE(fs::is_symlink(file));
    EXPECT_EQ(readFile(file), "PNG");
}

TEST(SafeFileTest, LinkOrFileAtTheTemporaryNameIsRefusedAndKept) {
    TempDir dir;
    writeFile(dir.store(), "the saved settings");
    const fs::path file = dir.path / "picture.png";
    writeFile(file, "old picture");
    // Every name this process can use for its next thousand writes, taken beforehand.
    for (int counter = 0; counter < 1000; ++counter) {
        const std::string name = temporaryName(file, getpid(), counter);
        // Half the names are links to the store and half are plain files. Writing through a link
        // would change the store, which is read back below.
        if (counter % 2)
            fs::create_symlink(dir.store(), name);
        else
            writeFile(name, "someone else's");
    }
    const eng::FileResult r = eng::writeFileWhole(file.string(), "PNG", 3);
    EXPECT_FALSE(r.ok);
    EXPECT_NE(r.error.find(std::strerror(EEXIST)), std::string::npos) << r.error;
    EXPECT_EQ(readFile(dir.store()), "the saved settings");
    EXPECT_EQ(readFile(file), "old picture");
    // The failed write must not clear away names that it did not create itself.
    EXPECT_EQ(filesStartingWith(dir.path, "picture.png.tmp").size(), 1000u);
}

TEST(SafeFileTest, FailedRenameRemovesTheTemporary) {
    TempDir dir;
    const fs::path folder = dir.path / "picture.png";
    // A file cannot be renamed over a folder, so the write gets as far as its last step and fails
    // there, with the temporary already made.
    fs::create_directories(folder / "inside");
    const eng::FileResult r = eng::writeFileWhole(folder.string(), "PNG", 3);
    EXPECT_FALSE(r.ok);
    EXPECT_NE(r.error.find("rename"), std::string::npos) << r.error;
    EXPECT_TRUE(fs::is_directory(folder / "inside"));
    EXPECT_EQ(filesStartingWith(dir.path, "picture.png.tmp").size(), 0u);
}

// A disk that fills during the write: a small tmpfs in a private mount namespace, or, where mounts
// are not allowed, a file size limit (the same short write, as EFBIG).
TEST(SafeFileTest, FullDiskFailsWithTheReasonAndKeepsTheOldFile) {
    // The mount namespace, the ignored signal and the size limit would otherwise stay with the
    // test process and reach later tests.
    runInChild([](ChildChecks& c) {
        TempDir dir;
        const fs::path file = dir.path / "picture.png";
        int expected = ENOSPC;
        // The order matters: the new namespace comes first, then "/" is made private so that the
        // tmpfs does not spread to the mounts outside, and only then is it mounted.
        if (unshare(CLONE_NEWNS) == 0 && mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0 &&
            mount("tmpfs", dir.str().c_str(), "tmpfs", 0, "size=64k") == 0) {
        } else {
            expected = EFBIG;
            // Going over the limit raises SIGXFSZ, which ends the process by default; when it is
            // ignored, the write returns EFBIG instead.
            signal(SIGXFSZ, SIG_IGN);
            const rlimit limit{48 * 1024, 48 * 1024};
            c.check(setrlimit(RLIMIT_FSIZE, &limit) == 0, "setrlimit");
        }
        // Written only after the mount, which would hide a file made earlier.
        writeFile(file, "old picture");
        // 256 KiB is more than either the 64 KiB disk or the 48 KiB limit allows, so the write
        // fails partway.
        const std::string bytes(256 * 1024, 'x');
        const eng::FileResult r = eng::writeFileWhole(file.string(), bytes.data(), bytes.size());
        c.check(!r.ok, "a write to a full disk reported as done");
        c.check(r.error.find(std::strerror(expected)) != std::string::npos, "reason missing: " + r.error);
        c.check(readFile(file) == "old picture", "the old file was touched");
        c.check(filesStartingWith(dir.path, "picture.png.tmp").empty(), "the temporary was left");
        // The result is ignored because with the size limit nothing was mounted.
        umount2(dir.str().c_str(), MNT_DETACH);
    });
}

TEST(SafeFileTest, OnlyRegularFilesAreOpened) {
    TempDir dir;
    writeFile(dir.path / "regular", "bytes");
    fs::create_symlink(dir.path / "regular", dir.path / "link");
    // A blocking open of a FIFO for reading waits for a writer, and none comes here, so an opener
    // that blocks would hang the test.
    ASSERT_EQ(mkfifo((dir.path / "fifo").c_str(), 0644), 0);
    fs::create_directories(dir.path / "folder");
    // The link is refused although it points at a regular file, and /dev/zero because reading it
    // would never end.
    const struct {
        std::string path;
        bool opens;
    } cases[] = {
        {(dir.path / "regular").string(), true},
        {(dir.path / "link").string(), false},
        {(dir.path / "fifo").string(), false},
        {(dir.path / "folder").string(), false},
        {"/dev/zero", false},
        {(dir.path / "missing").string(), false},
    };
    for (const auto& k : cases) {
        const int fd = eng::openRegularFile(k.path);
        EXPECT_EQ(fd >= 0, k.opens) << k.path;
        if (fd < 0) continue;
        char buf[8] = {};
        // The file holds the five characters of "bytes", fewer than the buffer's eight, so one
        // read returns them all.
        EXPECT_EQ(read(fd, buf, sizeof buf), 5) << "a regular file reads as usual";
        close(fd);
    }
}

TEST(SafeFileTest, StaleTemporariesOfEndedProcessesAreRemoved) {
    TempDir dir;
    const fs::path file = dir.path / "ScreenshotOxShare.png";
    const pid_t ended = endedPid();
    // Only the full form goes, with the pid of an ended process and a counter, whatever the name
    // before it. A missing counter or a pid that is no number keeps the file.
    const struct {
        std::string name;
        bool stays;
    } cases[] = {
        {temporaryName(file, ended, 0), false},
        {temporaryName(dir.path / "entry.art", ended, 12), false},
        {temporaryName(file, getpid(), 3), true},  // a living writer
        {file.string(), true},
        {file.string() + ".tmp", true},
        {file.string() + ".tmp-" + std::to_string(ended), true},
        {file.string() + ".tmp-x-1", true},
        {dir.store().string(), true},
    };
    for (const auto& k : cases) writeFile(k.name, "bytes");
    fs::create_symlink(dir.store(), temporaryName(dir.path / "link", ended, 1));
    eng::removeStaleTemporaries(dir.str());
    for (const auto& k : cases) EXPECT_EQ(fs::exists(k.name), k.stays) << k.name;
    // is_symlink() looks at the link itself; exists() would follow it to the store, so the link is
    // checked apart from the table.
    EXPECT_FALSE(fs::is_symlink(temporaryName(dir.path / "link", ended, 1)));
    EXPECT_TRUE(fs::exists(dir.store())) << "a link's target stays";
}

}  // namespace
