// SPDX-License-Identifier: MIT
// The focus ring on the home screen: hidden until a key, in reading order, only on what a person
// could press (a dialog takes it), and gone again when the finger is used.
#include <set>
#include "frontend/FrontendTest.h"
#include "platform/input/Focus.h"
#include "platform/render/Screen.h"

namespace {

using eng::Focus;
using eng::Key;

class KeyboardFocusTest : public testing_support::FrontendTest {
protected:
    void SetUp() override {
        FrontendTest::SetUp();
        open(scene::HOME);
        advance(2);  // the menu's rectangle ad is up
    }
    // The names the ring visits on one round of Tab from where it is.
    std::vector<std::string> round(bool back = false) {
        step();  // the focus settles on what the last press opened
        std::vector<std::string> seen;
        const eng::GameObject* first = Focus::focused();
        do {
            seen.push_back(Focus::focused()->name);
            key(Key::Tab, back);
        } while (Focus::focused() != first && seen.size() < 40);
        return seen;
    }
};

TEST_F(KeyboardFocusTest, TabWalksThePressableButtonsInReadingOrder) {
    EXPECT_EQ(Focus::focused(), nullptr);
    key(Key::Tab);  // the first key only shows the ring
    ASSERT_NE(Focus::focused(), nullptr);
    EXPECT_EQ(Focus::focused()->name, "ExitApp");
    const std::vector<std::string> forward = round();
    EXPECT_EQ(forward,
              (std::vector<std::string>{"ExitApp", "AudioController", "Ad", "OpenRate", scene::MENU_Ludo,
                                        scene::MENU_Snake, "HowToPlay", "ShowPrivacyUI", scene::MatchStats, "BMusic"}));
    // Every stop is below or right of the one before.
    std::vector<std::string> backward = round(true);
    ASSERT_EQ(backward.size(), forward.size());
    std::reverse(backward.begin() + 1, backward.end());
    EXPECT_EQ(backward, forward);
}

TEST_F(KeyboardFocusTest, ADialogTakesTheFocusAndGivesItBack) {
    ASSERT_TRUE(pressByKeys("ExitApp"));
    ASSERT_TRUE(active("UIExitApp"));
    step();
    ASSERT_NE(Focus::focused(), nullptr);
    EXPECT_EQ(Focus::focused()->parent(), &obj("UIExitApp")) << Focus::focused()->name;
    // Nothing under the shade; the ad above it is still there to press.
    const std::vector<std::string> inDialog = round();
    EXPECT_EQ(std::set<std::string>(inDialog.begin(), inDialog.end()),
              (std::set<std::string>{"CloseApp", "CloseMenu", "Ad"}));
    key(Key::Right);
    EXPECT_EQ(Focus::focused()->name, "CloseMenu");
    key(Key::Left);
    EXPECT_EQ(Focus::focused()->name, "CloseApp");
    ASSERT_TRUE(pressByKeys("CloseMenu"));
    EXPECT_FALSE(active("UIExitApp"));
    ASSERT_NE(Focus::focused(), nullptr);
    EXPECT_EQ(round().size(), 10u);
}

TEST_F(KeyboardFocusTest, TheFingerHidesTheRingAndAKeyBringsItBack) {
    key(Key::Tab);
    key(Key::Tab);
    const eng::GameObject* marked = Focus::focused();
    ASSERT_NE(marked, nullptr);
    clickAt({2, float(eng::Screen::height) / 2});  // empty space at the edge
    EXPECT_EQ(Focus::focused(), nullptr);
    key(Key::Down);  // shows the ring where it was, without moving
    EXPECT_EQ(Focus::focused(), marked);
}

}  // namespace
