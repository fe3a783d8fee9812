// SPDX-License-Identifier: MIT
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/storage/Prefs.h"
#include "platform/storage/StorageTestSupport.h"
#include "settings/SavedSettings.h"
#include "support/WorldTest.h"

#include <algorithm>

using eng::Log;
using eng::Prefs;
using namespace storage_test;

namespace {

// Checks that Prefs keeps changes in memory while its file cannot be written, logs the failure
// once, and writes the kept changes on a later Save(). The obstacles are a regular file in the
// folder's place, a read-only mount and a full disk. The two mount cases go through runInChild()
// and report to ChildChecks, with a small tmpfs laid over the test's folder. Log lines are counted
// by substring, and storedInt() and readFile() look at the file apart from Prefs.
size_t linesContaining(const std::string& part) {
    return static_cast<size_t>(std::count_if(Log::all().begin(), Log::all().end(), [&](const eng::LogLine& l) {
        return l.text.find(part) != std::string::npos;
    }));
}

// Must stay part of the logged message: if the wording changes, the count drops to 0 and the
// checks for exactly one line fail.
constexpr const char* kCannotWrite = "cannot write";

class PrefsUnwritableTest : public testing_support::WorldTest {
protected:
    TempDir dir;
};

// A folder that cannot exist (its parent is a regular file) stands for one that cannot be opened.
TEST_F(PrefsUnwritableTest, FolderThatCannotBeOpenedKeepsChangesInMemoryAndRetries) {
    const fs::path blocker = dir.path / "blocker";
    writeFile(blocker, "a file where the folder should be");
    const std::string folder = (blocker / "data").string();

    Prefs::open(folder);
    // The store counts as open even though its folder could not be made.
    EXPECT_TRUE(Prefs::isOpen());
    EXPECT_EQ(Prefs::GetInt(saved::star.name), 0);
    Prefs::SetInt(saved::star.name, 8);
    Prefs::Save();
    Prefs::SetString(saved::PopStatus.name, "PopON");
    Prefs::Save();
    EXPECT_EQ(Prefs::GetInt(saved::star.name), 8);
    EXPECT_EQ(Prefs::GetString(saved::PopStatus.name), "PopON");
    // Two saves failed by now, yet only the first may log.
    EXPECT_EQ(linesContaining(kCannotWrite), 1u);
    EXPECT_EQ(readFile(blocker), "a file where the folder should be");

    // The folder becomes usable: the next save writes everything kept.
    fs::remove(blocker);
    fs::create_directories(folder);
    // Nothing was set since the last failed save, so this passes only if the store remembers that
    // it still has changes to write.
    Prefs::Save();
    EXPECT_EQ(storedInt(fs::path(folder) / "prefs.sqlite", saved::star.name), 8);
    Prefs::close();
    Prefs::open(folder);
    EXPECT_EQ(Prefs::GetString(saved::PopStatus.name), "PopON");
}

TEST_F(PrefsUnwritableTest, ReadOnlyDiskIsReadNeverResetAndWrittenOnceWritable) {
    const std::string folder = dir.str();
    runInChild([&](ChildChecks& c) {
        if (!enterPrivateMounts(c)) return;
        // While mounted, the tmpfs covers the folder, so dir.path leads into it and the remounts
        // below touch nothing else.
        if (mount("tmpfs", folder.c_str(), "tmpfs", 0, "size=4m") != 0) {
            c.skip = "cannot mount a tmpfs";
            return;
        }
        Prefs::open(folder);
        Prefs::SetInt(saved::star.name, 5);
        Prefs::SetString(saved::PopStatus.name, "PopOFF");
        Prefs::close();
        // Taken after close(), when everything is committed, so any later difference in the bytes
        // comes from the read-only phase.
        const std::string before = readFile(dir.store());

        c.check(mount(nullptr, folder.c_str(), nullptr, MS_REMOUNT | MS_RDONLY, nullptr) == 0, "remount read-only");
        Log::clear();
        Prefs::open(folder);
        c.check(Prefs::GetInt(saved::star.name) == 5, "the stored star balance is read");
        c.check(Prefs::GetString(saved::PopStatus.name) == "PopOFF", "the stored text is read");
        Prefs::SetInt(saved::star.name, 6);
        Prefs::Save();
        Prefs::SetInt(saved::star.name, 7);
        Prefs::Save();
        c.check(Prefs::GetInt(saved::star.name) == 7, "changes stay in memory");
        c.check(linesContaining(kCannotWrite) == 1,
                "the failure is logged once, got " + std::to_string(linesContaining(kCannotWrite)));
        c.check(readFile(dir.store()) == before, "the file is untouched");
        c.check(filesStartingWith(dir.path, "prefs.sqlite.").empty(), "nothing is moved aside");

        c.check(mount(nullptr, folder.c_str(), nullptr, MS_REMOUNT, nullptr) == 0, "remount writable");
        // The value 6 was never written; the retry stores the latest one, 7, without another Set
        // call.
        Prefs::Save();
        c.check(storedInt(dir.store(), saved::star.name) == 7, "the retry writes the kept change");
        Prefs::close();
        Prefs::open(folder);
        c.check(Prefs::GetInt(saved::star.name) == 7 && Prefs::GetString(saved::PopStatus.name) == "PopOFF",
                "all values after reopen");
        eng::Engine::reset();
    });
}

TEST_F(PrefsUnwritableTest, FullDiskKeepsTheLastCommitAndRetries) {
    const std::string folder = dir.str();
    runInChild([&](ChildChecks& c) {
        if (!enterPrivateMounts(c)) return;
        if (mount("tmpfs", folder.c_str(), "tmpfs", 0, "size=256k") != 0) {
            c.skip = "cannot mount a tmpfs";
            return;
        }
        Prefs::open(folder);
        Prefs::SetInt(saved::star.name, 1);
        Prefs::Save();

        // Fill the disk to the last byte.
        const fs::path filler = dir.path / "filler";
        {
            FILE* f = std::fopen(filler.c_str(), "wb");
            const std::string block(4096, 'x');
            // fwrite() can succeed by filling the stdio buffer alone. Flushing after each block
            // makes the disk take it, so the loop ends when the disk is really full.
            while (std::fwrite(block.data(), 1, block.size(), f) == block.size() && std::fflush(f) == 0) {}
            std::fclose(f);
        }
        Log::clear();
        Prefs::SetInt(saved::star.name, 2);
        // 64 KiB cannot fit on the full disk, so the commit fails as a whole, and star = 2,
        // pending with it, must stay out of the file too.
        Prefs::SetString("note", std::string(64 * 1024, 'n'));
        Prefs::Save();
        c.check(Prefs::GetInt(saved::star.name) == 2, "the change stays in memory");
        c.check(storedInt(dir.store(), saved::star.name) == 1, "the last commit is intact");
        c.check(linesContaining(kCannotWrite) == 1, "the failure is logged once");

        // Frees the room again; the Save() that follows has only the kept changes to write.
        fs::remove(filler);
        Prefs::Save();
        c.check(storedInt(dir.store(), saved::star.name) == 2, "the retry writes once there is room");
        c.check(filesStartingWith(dir.path, "prefs.sqlite.").empty(), "nothing is moved aside");
        eng::Engine::reset();
    });
}

}  // namespace
