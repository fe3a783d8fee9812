// SPDX-License-Identifier: MIT
// Names typed on the Snakes & Ladders seat page: by the keyboard into the seat's tab, on the end
// screen and in the match record; a computer seat and a seat with no name keep their P-label.
#include <gtest/gtest.h>
#include "SnakeMatchTest.h"
#include "frontend/NameField.h"
#include "match/MatchRecord.h"
#include "match/MatchStore.h"
#include "platform/render/UI.h"
#include "settings/SavedSettings.h"
#include "settings/SceneNames.h"

namespace snakes_test {
namespace {

TEST_F(SnakeMatchTest, NamesTypedOnTheSeatPageShowAtTheEndAndGoIntoTheRecord) {
    open(scene::GAME_Snake);
    step();
    click("NextSelectPlayerCount+1");
    click("NextSelectPlayerCount+1");
    auto tab = [&](int seat) {
        return obj("mainManager/character/" + std::to_string(seat) + "/Seat").get<eng::UIText>()->text;
    };
    EXPECT_EQ(tab(0), "P1");
    ASSERT_TRUE(pressByKeys("mainManager/character/0/SeatTab"));
    engine().input.queueText("Zoe\x07");  // a bell is no letter
    step();
    key(eng::Key::Return);
    EXPECT_EQ(tab(0), "Zoe");
    // By the pointer: the tab pressed, the name typed, a press elsewhere closes it.
    click("mainManager/character/2/SeatTab");
    engine().input.queueText("Computer");
    step();
    click("ai2");  // the seat goes to the computer: it keeps its label
    EXPECT_EQ(saved::SnakeName.get(2), "Computer");
    EXPECT_EQ(tab(2), "P3");
    EXPECT_EQ(tab(1), "P2");
    click("SubmitGame");
    click("btnStart");
    ASSERT_TRUE(runUntil([&] { return obj("gameManager").activeInHierarchy(); }, 1));
    ASSERT_TRUE(playToTheEnd());
    advance(1);
    std::string winner;
    for (PlayerInfo* p : gm().Players)
        if (p->PlayerRate() == 1) winner = p->playerNumber == 0 ? "Zoe" : "P" + std::to_string(p->playerNumber + 1);
    EXPECT_EQ(obj("WinnerCaption").get<eng::UIText>()->text, winner + " wins!");
    const match::MatchRecord r = match::MatchStore::all().front();
    ASSERT_EQ(r.seats.size(), 3u);
    EXPECT_EQ(r.seats[0].name, "Zoe");
    EXPECT_EQ(r.seats[1].name, "P2");
    EXPECT_EQ(r.seats[2].name, "P3");
}

}  // namespace
}  // namespace snakes_test
