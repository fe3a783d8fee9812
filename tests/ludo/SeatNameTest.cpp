// SPDX-License-Identifier: MIT
// Names typed for the Ludo seats on the setup menu: by the keyboard into the plate, saved
// through a restart, on the match's plates, its panels and its record; a computer colour and a
// seat with no name keep the colour's name.
#include <sstream>
#include "LudoTest.h"
#include "frontend/NameField.h"
#include "ludo/Families.h"
#include "match/MatchRecord.h"
#include "match/MatchStore.h"
#include "platform/automation/Automation.h"
#include "platform/core/Json.h"
#include "platform/input/Focus.h"
#include "platform/input/Pointer.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/UI.h"
#include "platform/storage/Prefs.h"
#include "platform/storage/StorageTestSupport.h"
#include "settings/SavedSettings.h"
#include "settings/SceneNames.h"

namespace ludo_test {
namespace {

class SeatName : public LudoTest {
protected:
    // Typed text, as the window's text input delivers it: one frame.
    void type(const std::string& text) {
        engine().input.queueText(text);
        step();
    }
    std::string textOf(const std::string& path) { return obj(path).get<eng::UIText>()->text; }
    std::string labelOf(const std::string& path) { return obj(path).get<eng::TextMesh>()->text; }
};

TEST_F(SeatName, NamesTypedByKeysShowOnThePlatesPanelsAndRecordOfTwoMatchesAndSurviveARestart) {
    storage_test::TempDir dir;
    eng::Prefs::open(dir.str());
    open(scene::MENU_Ludo);
    step();
    // With nothing typed the plates read as they always did.
    EXPECT_EQ(textOf("Canvas/PlateRED/Text"), "RED");
    ASSERT_TRUE(pressByKeys("PlateRED"));
    ASSERT_TRUE(comp<NameField>().editing());
    type("Ann");
    key(eng::Key::Backspace);  // erases, and stays on the menu
    EXPECT_EQ(scene(), scene::MENU_Ludo);
    type("a");
    EXPECT_EQ(textOf("Canvas/PlateRED/Text"), "Ana_");
    key(eng::Key::Return);
    EXPECT_EQ(textOf("Canvas/PlateRED/Text"), "Ana");
    ASSERT_TRUE(pressByKeys("PlateGREEN"));
    type("Bo \"B\\\"");     // quotes and a backslash are a name's like any letter
    key(eng::Key::Escape);  // stops typing, keeps the name and the menu
    EXPECT_EQ(scene(), scene::MENU_Ludo);
    EXPECT_FALSE(obj("Canvas/PlateGREEN").get<NameField>()->editing());
    EXPECT_EQ(saved::LudoName.get(0), "Ana");
    EXPECT_EQ(saved::LudoName.get(1), "Bo \"B\\\"");

    // A restart: the store closes with the process and opens again.
    eng::Prefs::close();
    eng::Prefs::open(dir.str());
    open(scene::MENU_Ludo);
    step();
    EXPECT_EQ(textOf("Canvas/PlateRED/Text"), "Ana");
    EXPECT_EQ(textOf("Canvas/PlateBLUE/Text"), "BLUE");
    click("Player_2");
    step();
    ASSERT_EQ(scene(), scene::GAME_Ludo);
    for (int match = 1; match <= 2; ++match) {
        SCOPED_TRACE(match);
        EXPECT_EQ(labelOf("Players/PlateRed/Label"), "Ana");
        EXPECT_EQ(labelOf("Players/PlateGreen/Label"), "Bo \"B\\\"");
        playByPointer();
        ASSERT_TRUE(gm().UIGameOver->activeSelf());
        const std::string winner = gm().finishOrder()[0] == ludo::Red ? "Ana" : "Bo \"B\\\"";
        EXPECT_EQ(textOf("Canvas/UIGameOver/Winner"), winner + " wins!");
        EXPECT_EQ(textOf("Canvas/UIGameOver/Standings/Place1/Name"), winner);
        const match::MatchRecord r = match::MatchStore::all().front();
        ASSERT_EQ(r.seats.size(), 2u);
        EXPECT_EQ(r.seats[0].name, "Ana");
        EXPECT_EQ(r.seats[1].name, "Bo \"B\\\"");
        // The export is JSON: the quotes and the backslash come back as typed.
        const eng::Json j = eng::Json::parse(toJson(r).dump());
        EXPECT_EQ(j["seats"][1]["name"], "Bo \"B\\\"");
        advance(0.6f);
        while (closeOffers()) step();
        if (match == 1) {
            click("GameOver_Retry");
            step();
            step();
        }
    }
}

TEST_F(SeatName, AComputerColourKeepsItsNameAndItsPlateTakesNoTyping) {
    saved::LudoName.set(2, "Cy");
    saved::LudoSeatBLUE.set("hard");
    open(scene::MENU_Ludo);
    step();
    EXPECT_EQ(textOf("Canvas/PlateBLUE/Text"), "BLUE");
    click("PlateBLUE");
    engine().input.queueText("x");
    step();
    EXPECT_EQ(saved::LudoName.get(2), "Cy");
    click("ToggleComputerBLUE");  // a person again: the name comes back
    step();
    EXPECT_EQ(textOf("Canvas/PlateBLUE/Text"), "Cy");
    click("Player_4");
    step();
    EXPECT_EQ(labelOf("Players/PlateBlue/Label"), "Cy");
}

// The win panel's message names the colours by their players' names, and only those; a name that
// reads like a colour stays as typed, and a wide one is drawn smaller to stay on the card.
TEST_F(SeatName, TheWinPanelNamesWhoFinished) {
    const struct {
        const char* name;
        bool smaller;
    } cases[] = {{"Blue Ann", false}, {"WWWWWWWWWW", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        saved::LudoName.set(0, c.name);
        openMatch(4);
        // Three tokens in the house, the fourth one square short; Red rolls the 1.
        for (int i = 0; i < 3; ++i) place(tok(ludo::Red, i), kN);
        place(tok(ludo::Red, 3), kN - 1);
        gm().totAtHome[ludo::Red] = 3;
        step();
        roll(1);
        moveToken(tok(ludo::Red, 3));
        advance(1);
        const auto& message = *obj("Canvas/UIWinAds/winMessage").get<eng::UIText>();
        EXPECT_EQ(message.text, std::string(c.name) + " WON.!!");
        EXPECT_EQ(message.fontSize < 38, c.smaller) << message.fontSize;
        EXPECT_GE(message.fontSize, 24);
        EXPECT_EQ(textOf("Canvas/UIWinAds/Standings/Place1/Name"), c.name);
    }
}

// Typed through the protocol's `text`, exactly as the window delivers it: control characters are
// dropped, quotes and backslashes kept, and the inspect reply is one line of valid JSON.
TEST_F(SeatName, HostileTextThroughTheProtocolIsKeptPrintableAndInspectsAsJson) {
    open(scene::MENU_Ludo);
    step();
    std::istringstream in;
    std::ostringstream out;
    eng::Automation driver(in, out, {30, [] {}, nullptr});
    const eng::Vec2 at = eng::Pointer::screenCentre(obj("PlateRED"));
    EXPECT_EQ(driver.handle(eng::Json{{"cmd", "pointer"}, {"x", at.x}, {"y", at.y}, {"action", "click"}}.dump())["ok"],
              true);
    EXPECT_EQ(driver.handle(eng::Json{{"cmd", "text"}, {"text", "Q\"\\\x07\x1b[1m\nX\u2028"}}.dump())["ok"], true);
    const std::string line =
        driver.handle(eng::Json{{"cmd", "inspect"}, {"path", "Canvas/PlateRED/Text"}}.dump()).dump();
    EXPECT_EQ(line.find('\n'), std::string::npos);
    EXPECT_EQ(eng::Json::parse(line)["text"], "Q\"\\[1mX_");
    EXPECT_EQ(saved::LudoName.get(0), "Q\"\\[1mX");
}

}  // namespace
}  // namespace ludo_test
