#include "platform/storage/Prefs.h"

#include "platform/services/Log.h"
#include "platform/storage/StorageTestSupport.h"

#include <nlohmann/json.hpp>

#include <limits>

using eng::Log;
using eng::Prefs;
using namespace storage_test;

namespace {

class PrefsTest : public ::testing::Test {
protected:
    void SetUp() override {
        Prefs::resetForTests();
        Log::clear();
    }
    void TearDown() override { Prefs::resetForTests(); }

    void reopen() {
        Prefs::close();
        Prefs::open(dir.str());
    }

    TempDir dir;
};

TEST_F(PrefsTest, AbsentKeysReadTheCallersDefault) {
    Prefs::open(dir.str());
    EXPECT_EQ(Prefs::GetInt("star"), 0);
    EXPECT_EQ(Prefs::GetInt("npa", -1), -1);
    EXPECT_EQ(Prefs::GetString("PopStatus"), "");
    EXPECT_EQ(Prefs::GetString("PopStatus", "none"), "none");
    EXPECT_FALSE(Prefs::HasKey("star"));
    EXPECT_TRUE(Prefs::all().empty());
}

TEST_F(PrefsTest, WritesAreVisibleAtOnceAndKeysAreCaseSensitive) {
    Prefs::SetInt("Mute", 1);
    Prefs::SetString("PopStatus", "PopON");
    EXPECT_EQ(Prefs::GetInt("Mute"), 1);
    EXPECT_EQ(Prefs::GetInt("mute", 5), 5);
    EXPECT_EQ(Prefs::GetString("PopStatus"), "PopON");
    Prefs::SetString("PopStatus", "PopOFF");
    EXPECT_EQ(Prefs::GetString("PopStatus"), "PopOFF");
}

TEST_F(PrefsTest, WrongTypeReadsTheDefaultAndLogsOnce) {
    Prefs::open(dir.str());
    Prefs::SetString("star", "12");
    Prefs::SetInt("IntStatus", 3);
    EXPECT_EQ(Prefs::GetInt("star", 7), 7);
    EXPECT_EQ(Prefs::GetInt("star", 7), 7);
    EXPECT_EQ(Prefs::GetString("IntStatus", "IntOFF"), "IntOFF");
    EXPECT_EQ(Log::all().size(), 2u);
    EXPECT_TRUE(Log::contains("Saved settings: \"star\" holds a text, read as an integer; using the default"));

    // The type survives the file too.
    Prefs::Save();
    reopen();
    EXPECT_EQ(Prefs::GetInt("star", 7), 7);
    EXPECT_EQ(Prefs::GetString("star"), "12");
    EXPECT_EQ(Prefs::GetInt("IntStatus"), 3);
}

TEST_F(PrefsTest, SavedValuesSurviveCloseAndReopen) {
    Prefs::open(dir.str());
    // Keys and texts are outside input: quotes, SQL and a NUL byte are just characters.
    const char raw[] = "quote ' \" ; DROP TABLE prefs; --\0tail";
    const std::string odd(raw, sizeof raw - 1);
    Prefs::SetInt("star", 40);
    Prefs::SetInt("isBoardUnlock2", 1);
    Prefs::SetInt("npa", -1);
    Prefs::SetInt("min", std::numeric_limits<int>::min());
    Prefs::SetString("PopStatus", "PopOFF");
    Prefs::SetString(odd, odd);
    Prefs::Save();
    Prefs::SetInt("star", 25);  // an overwrite after a save
    Prefs::Save();
    reopen();
    EXPECT_EQ(Prefs::GetInt("star"), 25);
    EXPECT_EQ(Prefs::GetInt("isBoardUnlock2"), 1);
    EXPECT_EQ(Prefs::GetInt("npa", 9), -1);
    EXPECT_EQ(Prefs::GetInt("min"), std::numeric_limits<int>::min());
    EXPECT_EQ(Prefs::GetString("PopStatus"), "PopOFF");
    EXPECT_EQ(Prefs::GetString(odd), odd);
    EXPECT_EQ(Prefs::all().size(), 6u);
}

TEST_F(PrefsTest, CloseCommitsWritesThatWereNeverSaved) {
    Prefs::open(dir.str());
    Prefs::SetInt("GameStartLudo", 3);
    Prefs::close();
    EXPECT_EQ(storedInt(dir.store(), "GameStartLudo"), 3);
    Prefs::open(dir.str());
    EXPECT_EQ(Prefs::GetInt("GameStartLudo"), 3);
}

TEST_F(PrefsTest, UnsavedWritesStayOutOfTheFileUntilSave) {
    Prefs::open(dir.str());
    Prefs::SetInt("star", 1);
    Prefs::Save();
    Prefs::SetInt("star", 2);
    EXPECT_EQ(storedInt(dir.store(), "star"), 1);
    Prefs::commitPending();
    EXPECT_EQ(storedInt(dir.store(), "star"), 2);
}

TEST_F(PrefsTest, WritesBeforeOpenWinOverTheFile) {
    Prefs::open(dir.str());
    Prefs::SetInt("star", 10);
    Prefs::SetInt("Mute", 1);
    Prefs::close();
    Prefs::SetInt("star", 11);
    Prefs::open(dir.str());
    EXPECT_EQ(Prefs::GetInt("star"), 11);
    EXPECT_EQ(Prefs::GetInt("Mute"), 1);
    reopen();
    EXPECT_EQ(Prefs::GetInt("star"), 11);
}

TEST_F(PrefsTest, WithoutAFileTheStoreLivesInMemory) {
    EXPECT_FALSE(Prefs::isOpen());
    Prefs::SetInt("star", 3);
    Prefs::Save();
    EXPECT_EQ(Prefs::GetInt("star"), 3);
    Prefs::resetForTests();
    EXPECT_EQ(Prefs::GetInt("star"), 0);
    EXPECT_FALSE(fs::exists(dir.store()));
}

TEST_F(PrefsTest, AllListsEveryValueWithItsType) {
    Prefs::SetInt("star", 4);
    Prefs::SetString("IntStatus", "IntOFF");
    const nlohmann::json expected = {{"star", {{"type", "int"}, {"value", 4}}},
                                     {"IntStatus", {{"type", "text"}, {"value", "IntOFF"}}}};
    EXPECT_EQ(Prefs::all(), expected);
}

}  // namespace
