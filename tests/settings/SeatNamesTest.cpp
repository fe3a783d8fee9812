// SPDX-License-Identifier: MIT
// Typed names are outside text: what is kept of hostile input, and that a name always makes
// valid JSON for the export and the protocol.
#include <gtest/gtest.h>
#include <string>
#include "platform/core/Json.h"
#include "settings/SavedSettings.h"
#include "settings/SeatNames.h"
#include "support/WorldTest.h"

namespace {

TEST(SeatNames, OnlyPrintableCharactersAreKeptUpToTheLength) {
    const struct {
        std::string typed, kept;
    } cases[] = {
        {"Ana", "Ana"},
        {"  Ana", "Ana"},                  // no spaces in front
        {"Ana\n\r\tB\x1b[2J", "AnaB[2J"},  // control characters, an escape sequence's start
        {std::string("A\0B", 3), "AB"},    // a NUL
        {"\x7f\xc2\x85Z", "Z"},            // DEL and a C1 control (NEL)
        {"\xff\xfe\xc0\xafok", "ok"},      // bytes no UTF-8 starts with, an overlong '/'
        {"\xed\xa0\x80x", "x"},            // a surrogate
        {"caf\xc3\xa9", "caf\xc3\xa9"},    // é is a letter
        {"\xe2\x80\xae"
         "evil",
         "evil"},                            // a right-to-left override
        {"\xe2\x80\xa8line", "line"},        // a line separator
        {"abcdefghijklmnop", "abcdefghij"},  // ten characters
        {"\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9",
         "\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9"},  // characters, not bytes
        {"\xc3", ""},                                                                          // a sequence cut short
        {"\"q\\", "\"q\\"},  // quotes and backslashes are printable
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        const std::string kept = saved::cleanName(c.typed);
        EXPECT_EQ(kept, c.kept);
        EXPECT_LE(saved::nameLength(kept), saved::kNameLength);
        // Valid UTF-8 always: the JSON writer would throw on anything else.
        EXPECT_EQ(eng::Json::parse(eng::Json(kept).dump()), kept);
    }
}

using SeatNamesStored = testing_support::WorldTest;

// A store edited by hand reads as cleaned; spaces around a name and an empty one give the default.
TEST_F(SeatNamesStored, WhatIsShownIsCleanedAndFallsBackWhenEmpty) {
    const struct {
        std::string stored, shown;
    } cases[] = {{"", "P3"}, {"   ", "P3"}, {"Ana  ", "Ana"}, {"\x01\x02", "P3"}, {"Bo\nBo", "BoBo"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored);
        saved::SnakeName.set(2, c.stored);
        EXPECT_EQ(saved::shownName(saved::SnakeName, 2, "P3"), c.shown);
    }
    saved::setName(saved::SnakeName, 2, "\tZed\x7f");
    EXPECT_EQ(saved::SnakeName.get(2), "Zed");
}

}  // namespace
