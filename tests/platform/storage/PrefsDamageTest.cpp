// SPDX-License-Identifier: MIT
#include "platform/core/Log.h"
#include "platform/storage/Prefs.h"
#include "platform/storage/StorageTestSupport.h"
#include "settings/SavedSettings.h"
#include "support/WorldTest.h"

#include <functional>
#include <ostream>

using eng::Log;
using eng::Prefs;
using namespace storage_test;

namespace {

// Writes a real store holding star = 30 and returns its bytes.
std::string goodStoreBytes(const TempDir& dir) {
    Prefs::open(dir.str());
    Prefs::SetInt(saved::star.name, 30);
    Prefs::SetString(saved::PopStatus.name, "PopOFF");
    Prefs::close();
    return readFile(dir.store());
}

void runSql(const fs::path& file, const char* sql) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(db);
}

struct DamageCase {
    const char* name;
    // Leaves a damaged file at dir.store().
    std::function<void(const TempDir&)> spoil;
};

void PrintTo(const DamageCase& c, std::ostream* os) { *os << c.name; }

const DamageCase kDamageCases[] = {
    {"NotADatabase", [](const TempDir& d) { writeFile(d.store(), "star=30\nthis is a note, not a database\n"); }},
    {"TruncatedHeader", [](const TempDir& d) { writeFile(d.store(), goodStoreBytes(d).substr(0, 60)); }},
    {"ScribbledTablePage",
     [](const TempDir& d) {
         // Page 2 holds the table's rows; wreck its header.
         std::string bytes = goodStoreBytes(d);
         ASSERT_GE(bytes.size(), 4096u + 64u);
         for (size_t i = 4096; i < 4096 + 64; ++i) bytes[i] = static_cast<char>(0xA5);
         writeFile(d.store(), bytes);
     }},
    {"KeyNameChangedInTheTableOnly",
     [](const TempDir& d) {
         // One byte of a key name in the table's page: its index still holds the old name, which
         // only the full check compares. Read as it is, the star balance would vanish without a word.
         std::string bytes = goodStoreBytes(d);
         const size_t at = bytes.find(saved::star.name, 4096);
         ASSERT_LT(at, 2u * 4096);
         bytes[at + 3] = 's';
         writeFile(d.store(), bytes);
     }},
    {"ForeignDatabase", [](const TempDir& d) { runSql(d.store(), "CREATE TABLE scores(name TEXT, points INT)"); }},
    {"WrongTableLayout",
     [](const TempDir& d) { runSql(d.store(), "CREATE TABLE prefs(key TEXT PRIMARY KEY, value TEXT)"); }},
};

class PrefsDamageTest : public testing_support::WorldTest, public ::testing::WithParamInterface<DamageCase> {
protected:
    TempDir dir;
};

TEST_P(PrefsDamageTest, DamagedFileIsMovedAsideAndTheGameStartsOnDefaults) {
    GetParam().spoil(dir);
    const std::string spoiled = readFile(dir.store());
    Log::clear();

    Prefs::open(dir.str());
    EXPECT_EQ(Prefs::GetInt(saved::star.name), 0);
    EXPECT_EQ(Prefs::GetString(saved::PopStatus.name), "");

    const auto aside = filesStartingWith(dir.path, "prefs.sqlite.damaged-");
    ASSERT_EQ(aside.size(), 1u);
    EXPECT_EQ(readFile(aside[0]), spoiled);
    ASSERT_EQ(Log::all().size(), 1u);
    EXPECT_NE(Log::all()[0].text.find("is damaged"), std::string::npos) << Log::all()[0].text;
    EXPECT_NE(Log::all()[0].text.find(aside[0].string()), std::string::npos) << Log::all()[0].text;

    // The fresh store works like a new install.
    Prefs::SetInt(saved::star.name, 2);
    Prefs::Save();
    Prefs::close();
    Prefs::open(dir.str());
    EXPECT_EQ(Prefs::GetInt(saved::star.name), 2);
    EXPECT_EQ(filesStartingWith(dir.path, "prefs.sqlite.damaged-").size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(Files, PrefsDamageTest, ::testing::ValuesIn(kDamageCases),
                         [](const auto& info) { return std::string(info.param.name); });

using PrefsDamage = testing_support::WorldTest;

TEST_F(PrefsDamage, EverySpoiledFileIsKeptUnderItsOwnName) {
    TempDir dir;
    for (int round = 0; round < 3; ++round) {
        writeFile(dir.store(), "garbage " + std::to_string(round));
        Prefs::open(dir.str());
        Prefs::close();
    }
    EXPECT_EQ(filesStartingWith(dir.path, "prefs.sqlite.damaged-").size(), 3u);
}

TEST_F(PrefsDamage, UnreadableRowsReadAsDefaultsAndTheRestIsKept) {
    Log::clear();
    TempDir dir;
    goodStoreBytes(dir);
    runSql(dir.store(),
           "INSERT INTO prefs VALUES('huge', 0, 9999999999, NULL);"
           "INSERT INTO prefs VALUES('odd', 7, 1, NULL);");
    Prefs::open(dir.str());
    EXPECT_EQ(Prefs::GetInt(saved::star.name), 30);
    EXPECT_EQ(Prefs::GetInt("huge", -5), -5);
    EXPECT_FALSE(Prefs::HasKey("odd"));
    EXPECT_EQ(Log::all().size(), 2u);
    EXPECT_TRUE(filesStartingWith(dir.path, "prefs.sqlite.damaged-").empty());
}

// A blob that spells a real key is a second row beside the text key: it must not shadow it,
// or every write to the key would be lost at the next start.
TEST_F(PrefsDamage, AKeyStoredAsABlobNeverStandsInForTheRealKey) {
    Log::clear();
    TempDir dir;
    goodStoreBytes(dir);
    runSql(dir.store(),
           "INSERT INTO prefs VALUES(CAST('star' AS BLOB), 0, 99, NULL);"
           "INSERT INTO prefs VALUES(CAST('PopStatus' AS BLOB), 1, NULL, 'PopON');");
    Prefs::open(dir.str());
    EXPECT_EQ(Prefs::GetInt(saved::star.name), 30);
    EXPECT_EQ(Prefs::GetString(saved::PopStatus.name), "PopOFF");
    ASSERT_EQ(Log::all().size(), 2u);  // each ignored row is said
    EXPECT_NE(Log::all()[0].text.find("is not a text is ignored"), std::string::npos) << Log::all()[0].text;
    Prefs::SetInt(saved::star.name, 31);
    Prefs::Save();
    Prefs::close();
    Prefs::open(dir.str());
    EXPECT_EQ(Prefs::GetInt(saved::star.name), 31);
}

}  // namespace
