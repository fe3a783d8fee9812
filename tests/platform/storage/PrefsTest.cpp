// SPDX-License-Identifier: MIT
#include "platform/core/Engine.h"
#include "platform/storage/Prefs.h"

#include "platform/core/Log.h"
#include "platform/storage/StorageTestSupport.h"
#include "settings/SavedSettings.h"
#include "support/WorldTest.h"

#include <nlohmann/json.hpp>

#include <limits>

using eng::Log;
using eng::Prefs;
using namespace storage_test;

namespace {

// Exercises Prefs as one process-wide store of integers and texts. A Set call changes memory at
// once, and Save(), commitPending() or close() carries the change to an SQLite file in the folder
// given to open(). Tests send values through the file with reopen(), or look into it with
// storedInt() to tell what is stored from what Prefs still holds in memory.
class PrefsTest : public testing_support::WorldTest {
protected:
    void reopen() {
        // Closing commits what is pending, so a test may call this without Save() and lose
        // nothing.
        Prefs::close();
        Prefs::open(dir.str());
    }

    TempDir dir;
};

TEST_F(PrefsTest, AbsentKeysReadTheCallersDefault) {
    Prefs::open(dir.str());
    EXPECT_EQ(Prefs::GetInt(saved::star.name), 0);
    EXPECT_EQ(Prefs::GetInt(saved::npa.name, -1), -1);
    EXPECT_EQ(Prefs::GetString(saved::PopStatus.name), "");
    EXPECT_EQ(Prefs::GetString(saved::PopStatus.name, "none"), "none");
    // The four reads above passed or implied defaults, and none of them may create its key.
    EXPECT_FALSE(Prefs::HasKey(saved::star.name));
    EXPECT_TRUE(Prefs::all().empty());
}

TEST_F(PrefsTest, WritesAreVisibleAtOnceAndKeysAreCaseSensitive) {
    Prefs::SetInt(saved::Mute.name, 1);
    Prefs::SetString(saved::PopStatus.name, "PopON");
    EXPECT_EQ(Prefs::GetInt(saved::Mute.name), 1);
    // "mute" differs from the stored "Mute" only in case, so the caller's 5 comes back and not 1.
    EXPECT_EQ(Prefs::GetInt("mute", 5), 5);
    EXPECT_EQ(Prefs::GetString(saved::PopStatus.name), "PopON");
    Prefs::SetString(saved::PopStatus.name, "PopOFF");
    EXPECT_EQ(Prefs::GetString(saved::PopStatus.name), "PopOFF");
}

TEST_F(PrefsTest, WrongTypeReadsTheDefaultAndLogsOnce) {
    Prefs::open(dir.str());
    // The text looks like a number on purpose: it must not be converted to 12.
    Prefs::SetString(saved::star.name, "12");
    Prefs::SetInt(saved::IntStatus.name, 3);
    EXPECT_EQ(Prefs::GetInt(saved::star.name, 7), 7);
    EXPECT_EQ(Prefs::GetInt(saved::star.name, 7), 7);
    EXPECT_EQ(Prefs::GetString(saved::IntStatus.name, "IntOFF"), "IntOFF");
    // Three mismatched reads give two lines: the second read of star is silent, while IntStatus
    // gets a line of its own.
    EXPECT_EQ(Log::all().size(), 2u);
    EXPECT_TRUE(Log::contains("Saved settings: \"star\" holds a text, read as an integer; using the default"));

    // The type survives the file too.
    Prefs::Save();
    reopen();
    EXPECT_EQ(Prefs::GetInt(saved::star.name, 7), 7);
    EXPECT_EQ(Prefs::GetString(saved::star.name), "12");
    EXPECT_EQ(Prefs::GetInt(saved::IntStatus.name), 3);
}

TEST_F(PrefsTest, SavedValuesSurviveCloseAndReopen) {
    Prefs::open(dir.str());
    // Keys and texts are outside input: quotes, SQL and a NUL byte are just characters.
    const char raw[] = "quote ' \" ; DROP TABLE prefs; --\0tail";
    // The length is passed because a string built from the pointer alone would end at the NUL in
    // the middle. The - 1 drops only the literal's own terminator.
    const std::string odd(raw, sizeof raw - 1);
    Prefs::SetInt(saved::star.name, 40);
    Prefs::SetInt(saved::isBoardUnlock.key(2), 1);
    Prefs::SetInt(saved::npa.name, -1);
    Prefs::SetInt("min", std::numeric_limits<int>::min());
    Prefs::SetString(saved::PopStatus.name, "PopOFF");
    Prefs::SetString(odd, odd);
    Prefs::Save();
    Prefs::SetInt(saved::star.name, 25);  // an overwrite after a save
    Prefs::Save();
    reopen();
    EXPECT_EQ(Prefs::GetInt(saved::star.name), 25);
    EXPECT_EQ(Prefs::GetInt(saved::isBoardUnlock.key(2)), 1);
    // The default 9 differs from the stored value, so a lost -1 could not pass unnoticed.
    EXPECT_EQ(Prefs::GetInt(saved::npa.name, 9), -1);
    EXPECT_EQ(Prefs::GetInt("min"), std::numeric_limits<int>::min());
    EXPECT_EQ(Prefs::GetString(saved::PopStatus.name), "PopOFF");
    EXPECT_EQ(Prefs::GetString(odd), odd);
    // Star was written twice but is one key; with the board key, npa, min, PopStatus and the odd
    // text that makes six.
    EXPECT_EQ(Prefs::all().size(), 6u);
}

TEST_F(PrefsTest, ANewFileGetsItsTableAndFirstValuesInOneCommit) {
    // Opened and closed with nothing written (a start that quits at once): still a sound store.
    Prefs::open(dir.str());
    reopen();
    Prefs::SetInt(saved::star.name, 7);
    Prefs::Save();
    // SQLite counts commits in the file's header (bytes 24-27, big-endian): each is a round of
    // durable writes, so a first start pays for one.
    const std::string header = readFile(dir.store()).substr(24, 4);
    ASSERT_EQ(header.size(), 4u);
    uint32_t commits = 0;
    // Bytes 0, 0, 0, 1 give 1. Reading them as unsigned char matters: a signed byte of 0x80 or
    // more would be extended with ones and spoil the higher bits.
    for (unsigned char c : header) commits = commits << 8 | c;
    EXPECT_EQ(commits, 1u);
    reopen();
    EXPECT_EQ(Prefs::GetInt(saved::star.name), 7);
    for (const auto& line : Log::all()) EXPECT_EQ(line.level, eng::LogLevel::Info) << line.text;
}

TEST_F(PrefsTest, CloseCommitsWritesThatWereNeverSaved) {
    Prefs::open(dir.str());
    Prefs::SetInt(saved::GameStartLudo.name, 3);
    Prefs::close();
    EXPECT_EQ(storedInt(dir.store(), saved::GameStartLudo.name), 3);
    Prefs::open(dir.str());
    EXPECT_EQ(Prefs::GetInt(saved::GameStartLudo.name), 3);
}

TEST_F(PrefsTest, UnsavedWritesStayOutOfTheFileUntilSave) {
    Prefs::open(dir.str());
    Prefs::SetInt(saved::star.name, 1);
    Prefs::Save();
    Prefs::SetInt(saved::star.name, 2);
    // Memory already holds 2 here; the file keeps 1 until the commit.
    EXPECT_EQ(storedInt(dir.store(), saved::star.name), 1);
    Prefs::commitPending();
    EXPECT_EQ(storedInt(dir.store(), saved::star.name), 2);
}

TEST_F(PrefsTest, WritesBeforeOpenWinOverTheFile) {
    Prefs::open(dir.str());
    Prefs::SetInt(saved::star.name, 10);
    Prefs::SetInt(saved::Mute.name, 1);
    Prefs::close();
    // Set while the store is closed, so it waits in memory. The next open() must put 11 over the
    // file's 10 and still take Mute from the file.
    Prefs::SetInt(saved::star.name, 11);
    Prefs::open(dir.str());
    EXPECT_EQ(Prefs::GetInt(saved::star.name), 11);
    EXPECT_EQ(Prefs::GetInt(saved::Mute.name), 1);
    reopen();
    EXPECT_EQ(Prefs::GetInt(saved::star.name), 11);
}

TEST_F(PrefsTest, WithoutAFileTheStoreLivesInMemory) {
    EXPECT_FALSE(Prefs::isOpen());
    Prefs::SetInt(saved::star.name, 3);
    Prefs::Save();
    EXPECT_EQ(Prefs::GetInt(saved::star.name), 3);
    // The reset drops the values held in memory, and with no file behind them star falls back to
    // 0.
    eng::Engine::reset();
    EXPECT_EQ(Prefs::GetInt(saved::star.name), 0);
    EXPECT_FALSE(fs::exists(dir.store()));
}

TEST_F(PrefsTest, AllListsEveryValueWithItsType) {
    Prefs::SetInt(saved::star.name, 4);
    Prefs::SetString(saved::IntStatus.name, "IntOFF");
    // JSON objects compare by key, so the order in which the values were set does not matter.
    const nlohmann::json expected = {{saved::star.name, {{"type", "int"}, {"value", 4}}},
                                     {saved::IntStatus.name, {{"type", "text"}, {"value", "IntOFF"}}}};
    EXPECT_EQ(Prefs::all(), expected);
}

}  // namespace
