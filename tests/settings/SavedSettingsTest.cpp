// SPDX-License-Identifier: MIT
// The saved keys are the player's data: a renamed key or a changed type would lose the stars and
// purchases already on disk. So the keys are pinned here as the store file has always held them.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <string>
#include "platform/core/Engine.h"
#include "platform/storage/Prefs.h"
#include "platform/storage/StorageTestSupport.h"
#include "settings/SavedSettings.h"
#include "support/WorldTest.h"

namespace {

using eng::Prefs;
using eng::SavedKey;
using Type = eng::PrefsValue::Type;

// One expected row of the key table. These names and types are what existing store files hold, so
// a row changes only together with a plan for the data already saved.
struct Pinned {
    const char* key;  // a family's prefix
    Type type;
    bool family;
    // Text, so that number and text keys fit one table: a number is compared in its decimal form,
    // as "-1" for npa.
    const char* absent;  // the value read on a new install, as text
};
const Pinned kPinned[] = {
    {"star", Type::Int, false, "0"},
    {"SelectedBoard", Type::Int, false, "0"},
    {"isPlayerUnlock", Type::Int, true, "0"},
    {"isBoardUnlock", Type::Int, true, "0"},
    {"PopStatus", Type::Text, false, ""},
    {"IntStatus", Type::Text, false, ""},
    {"npa", Type::Int, false, "-1"},
    {"GameStartLudo", Type::Int, false, "0"},
    {"GameStartSnake", Type::Int, false, "0"},
    {"GameOverLudo", Type::Int, false, "0"},
    {"GameOverSnake", Type::Int, false, "0"},
    {"RateUsClosed", Type::Int, false, "0"},
    {"RateUsOpenLink", Type::Int, false, "0"},
    {"RateUsFeedback", Type::Int, false, "0"},
    {"Mute", Type::Int, false, "0"},
    {"MUSIC", Type::Int, false, "0"},
    {"SOUND", Type::Int, false, "0"},
    {"LudoSeatRED", Type::Text, false, "person"},
    {"LudoSeatBLUE", Type::Text, false, "person"},
    {"LudoSeatGREEN", Type::Text, false, "person"},
    {"LudoSeatYELLOW", Type::Text, false, "person"},
    {"LudoName", Type::Text, true, ""},
    {"SnakeName", Type::Text, true, ""},
    {"LudoAutoMove", Type::Int, false, "0"},
    {"GameSpeed", Type::Int, false, "1"},
    {"SavedMatchLudo", Type::Text, false, ""},
    {"SavedMatchSnake", Type::Text, false, ""},
};

// The definition as what it is: its type and whether it is a family say which accessor it is.
const eng::SavedInt* asInt(const SavedKey* k) {
    // The cast is unchecked, so the type and family flags must match the class the key was really
    // defined as. Null means the key is of another kind and the caller tries the next one.
    return k->type == Type::Int && !k->family ? static_cast<const eng::SavedInt*>(k) : nullptr;
}
const eng::SavedIntFamily* asFamily(const SavedKey* k) {
    return k->type == Type::Int && k->family ? static_cast<const eng::SavedIntFamily*>(k) : nullptr;
}
const eng::SavedTextFamily* asTextFamily(const SavedKey* k) {
    return k->type == Type::Text && k->family ? static_cast<const eng::SavedTextFamily*>(k) : nullptr;
}
// Tests nothing itself: call it only after the three functions above have returned null, when a
// plain text key is what remains.
const eng::SavedText& asText(const SavedKey* k) { return static_cast<const eng::SavedText&>(*k); }

// Gives the absent value in the form the pinned table uses, trying the kinds in turn and leaving
// plain text for last.
std::string absentOf(const SavedKey* k) {
    if (auto* i = asInt(k)) return std::to_string(i->absent);
    if (auto* f = asFamily(k)) return std::to_string(f->absent);
    if (auto* f = asTextFamily(k)) return f->absent;
    return asText(k).absent;
}

using SavedSettings = testing_support::WorldTest;

TEST_F(SavedSettings, TheTableHoldsEveryKeyOnceWithItsTypeAndAbsentValue) {
    // Catches a key added to the table but not pinned here; the loop below catches one that was
    // removed, renamed or retyped.
    EXPECT_EQ(SavedKey::table().size(), std::size(kPinned));
    for (const Pinned& p : kPinned) {
        SCOPED_TRACE(p.key);
        // A family's prefix alone is not a key, so a member is looked up instead: "isBoardUnlock"
        // is searched as "isBoardUnlock2" and must lead back to the definition named by the
        // prefix.
        const SavedKey* k = SavedKey::find(p.family ? std::string(p.key) + "2" : p.key);
        // Stops here on a missing key, since the lines below read through the pointer.
        ASSERT_NE(k, nullptr);
        EXPECT_STREQ(k->name, p.key);
        EXPECT_EQ(k->type, p.type);
        EXPECT_EQ(k->family, p.family);
        EXPECT_EQ(absentOf(k), p.absent);
    }
}

// A member's number has one spelling: 2 belongs, while 02, -1 and 2a do not. Otherwise two
// different keys could stand for the same board. Plain keys match whole and by case, so neither
// "stars" nor "Star" finds star.
TEST_F(SavedSettings, AFamilyKeyIsItsPrefixAndAPlainNumber) {
    const struct {
        const char* key;
        bool belongs;
    } cases[] = {{"isBoardUnlock2", true},   {"isPlayerUnlock15", true}, {"isBoardUnlock0", true},
                 {"isBoardUnlock", false},   {"isBoardUnlock02", false}, {"isBoardUnlock-1", false},
                 {"isBoardUnlock2a", false}, {"stars", false},           {"Star", false}};
    for (const auto& c : cases) EXPECT_EQ(SavedKey::find(c.key) != nullptr, c.belongs) << c.key;
    EXPECT_EQ(saved::isBoardUnlock.key(2), "isBoardUnlock2");
}

// Every accessor reads its own absent value on a new install, and what it writes comes back with
// its type after a restart.
TEST_F(SavedSettings, EveryKeyStartsAbsentAndKeepsWhatItWroteThroughARestart) {
    // A fresh folder, so the first read of each key finds nothing stored.
    storage_test::TempDir dir;
    Prefs::open(dir.str());
    // Each key gets its own number, from 101 up, so two keys sharing one place in the store would
    // show as a wrong value after the restart.
    int value = 100;
    for (const SavedKey* k : SavedKey::table()) {
        SCOPED_TRACE(k->name);
        if (auto* i = asInt(k)) {
            EXPECT_EQ(i->get(), i->absent);
            i->set(++value);
        } else if (auto* f = asFamily(k)) {
            // Member 9 stands for the whole family here; the second pass must read the same
            // member.
            EXPECT_EQ(f->get(9), f->absent);
            f->set(9, ++value);
        } else if (auto* f = asTextFamily(k)) {
            EXPECT_EQ(f->get(9), f->absent);
            f->set(9, "on " + std::to_string(++value));
        } else {
            auto& t = asText(k);
            EXPECT_EQ(t.get(), t.absent);
            t.set("on " + std::to_string(++value));
        }
    }
    // Saving, closing and opening the same folder again stands in for the restart, so the values
    // below have to come back from the store.
    Prefs::Save();
    Prefs::close();
    Prefs::open(dir.str());
    // The count starts over and rises once per key, as in the first pass. Expected values match
    // only while both loops walk the table in the same order and each branch above adds exactly
    // one.
    value = 100;
    const nlohmann::json all = Prefs::all();
    for (const SavedKey* k : SavedKey::table()) {
        SCOPED_TRACE(k->name);
        ++value;
        if (auto* i = asInt(k)) {
            EXPECT_EQ(i->get(), value);
        } else if (auto* f = asFamily(k)) {
            EXPECT_EQ(f->get(9), value);
        } else if (auto* f = asTextFamily(k)) {
            EXPECT_EQ(f->get(9), "on " + std::to_string(value));
        } else {
            EXPECT_EQ(asText(k).get(), "on " + std::to_string(value));
        }
        // The store's listing goes by full key, so a family needs its number: "LudoName" is looked
        // up as "LudoName9".
        const std::string key = k->family ? std::string(k->name) + "9" : k->name;
        // Checks the stored type apart from the value read through the accessor. A key that is not
        // in the listing makes at() throw, which fails the test.
        EXPECT_EQ(all.at(key).at("type"), k->type == Type::Int ? "int" : "text");
    }
}

}  // namespace
