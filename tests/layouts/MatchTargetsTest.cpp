// SPDX-License-Identifier: MIT
// A finger is about 40 px wide at 540 x 864: every thing a person can press on the match screens
// of both games (the dice, the tokens, the pause and panel buttons) takes a press at each corner
// of a 40 x 40 box around where it is drawn. Where the boxes of offered tokens overlap (tokens
// fanned out on one square, or on squares side by side), the nearest of them takes it.
#include <gtest/gtest.h>
#include <algorithm>
#include <cmath>
#include "ludo/LudoTest.h"
#include "platform/input/Button.h"
#include "platform/input/Focus.h"
#include "platform/input/Pointer.h"
#include "platform/input/TouchArea.h"
#include "platform/render/UI.h"
#include "settings/SavedSettings.h"
#include "settings/SceneNames.h"
#include "snakes/SnakeMatchTest.h"

namespace {

using eng::GameObject;
using eng::Vec2;
using ludo::Red;

constexpr float kHalf = 20;  // half the finger's box, window pixels
// The box's corner pixels (their middles, half a pixel inside its edges).
constexpr float kCorner = kHalf - 0.5f;
const Vec2 kCorners[] = {{-kCorner, -kCorner}, {kCorner, -kCorner}, {-kCorner, kCorner}, {kCorner, kCorner}};

float apart(Vec2 a, Vec2 b) { return (a.x - b.x) * (a.x - b.x) + (a.y - b.y) * (a.y - b.y); }

bool inBox(Vec2 at, Vec2 centre) { return std::fabs(at.x - centre.x) <= kHalf && std::fabs(at.y - centre.y) <= kHalf; }

// What a person could press now: every object the keyboard's ring could rest on, none picked by hand.
std::vector<GameObject*> pressables() {
    std::vector<GameObject*> all;
    eng::Engine::get().forEachObject([&](GameObject& o) {
        if (eng::Focus::candidate(o)) all.push_back(&o);
    });
    return all;
}

// The nearest offered thing on the board whose box holds the press; `target` when none is nearer.
GameObject* nearestAt(Vec2 at, GameObject* target, const std::vector<GameObject*>& all) {
    GameObject* nearest = target;
    for (GameObject* o : all) {
        const Vec2 c = eng::Pointer::screenCentre(*o);
        if (!eng::Canvas::of(*o) && inBox(at, c) && apart(at, c) < apart(at, eng::Pointer::screenCentre(*nearest)))
            nearest = o;
    }
    return nearest;
}

// Every corner of every pressable thing's box reaches it, or on the board something pressable
// nearer to the finger, or for what the finger presses anywhere, nothing else; `expected` names
// what must be among them.
void expectCornersReach(const std::vector<std::string>& expected) {
    const std::vector<GameObject*> all = pressables();
    for (const std::string& name : expected)
        EXPECT_TRUE(std::any_of(all.begin(), all.end(), [&](GameObject* o) { return o->name == name; }))
            << name << " is not pressable";
    for (GameObject* o : all) {
        const Vec2 c = eng::Pointer::screenCentre(*o);
        for (const Vec2 d : kCorners) {
            const Vec2 at{c.x + d.x, c.y + d.y};
            GameObject* hit = eng::Pointer::hitTest(at);
            const bool nearer = hit && !eng::Canvas::of(*o) && std::find(all.begin(), all.end(), hit) != all.end() &&
                                apart(at, eng::Pointer::screenCentre(*hit)) < apart(at, c);
            // A thing pressed by the finger anywhere (the hint to roll) needs nothing over it there.
            const bool anywhere = !o->get<eng::Button>() && !o->get<eng::TouchArea>() && !hit;
            EXPECT_TRUE(hit == o || nearer || anywhere)
                << eng::pathOf(o) << " pressed at (" << at.x << ", " << at.y << ") goes to "
                << (hit ? eng::pathOf(hit) : std::string("nothing"));
        }
    }
}

class LudoTargets : public ludo_test::LudoTest {
protected:
    void SetUp() override {
        LudoTest::SetUp();
        saved::npa.set(0);
    }
    // Red's tokens at these steps, the others in their yards, the roll rigged and its offer made.
    void lay(const std::array<int, 4>& steps, int roll) {
        openMatch(4);
        for (int i = 0; i < 4; ++i) place(ludo_test::tok(Red, i), steps[size_t(i)]);
        ludo_test::LudoTest::roll(roll);
        advance(0.5f);  // the fanned tokens settle where they are drawn
    }
};

TEST_F(LudoTargets, TheDicePauseAndEveryPanelTakeAFinger) {
    openMatch(4);
    expectCornersReach({"DiceRollButton", "Pause"});
    click("Pause");
    advance(0.6f);
    expectCornersReach({"Pause_Resume", "Pause_Home"});
    click("Pause_Resume");

    // The win panel and the end panel, as a finish opens them.
    gm().call("WinAds");
    advance(0.6f);
    expectCornersReach({"WinAdsContinue"});
    click("WinAdsContinue");
    gm().call("GameOver");
    advance(1.2f);
    while (closeOffers()) {}
    expectCornersReach({"GameOver_Retry", "GameOver_Home"});
}

// Red's tokens as a roll offers them: out of the yard, each alone on the track, two and three
// fanned out on one square, and on squares side by side.
TEST_F(LudoTargets, EveryOfferedTokenTakesAFingerAndTheNearestGetsIt) {
    struct Case {
        const char* what;
        std::array<int, 4> steps;
        int roll;
    };
    const Case cases[] = {
        {"in the yard", {0, 0, 0, 0}, 6},        {"alone on the track", {3, 12, 30, 47}, 2},
        {"two on one square", {5, 5, 20, 0}, 3}, {"three on one square", {9, 9, 9, 40}, 1},
        {"side by side", {14, 15, 16, 0}, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        lay(c.steps, c.roll);
        std::vector<std::string> offered;
        for (int i = 0; i < 4; ++i)
            if (highlighted(ludo_test::tok(Red, i))) offered.push_back(gm().token[ludo_test::tok(Red, i)]->name);
        EXPECT_GE(offered.size(), 3u);
        expectCornersReach(offered);
    }
    // And pressed for real: each corner of each fanned token moves the nearest offered one.
    for (int i = 0; i < 3; ++i)
        for (const Vec2 d : kCorners) {
            lay({9, 9, 9, 40}, 1);
            const std::vector<GameObject*> all = pressables();
            GameObject* token = gm().token[ludo_test::tok(Red, i)];
            const Vec2 c = eng::Pointer::screenCentre(*token);
            const Vec2 at{c.x + d.x, c.y + d.y};
            GameObject* want = nearestAt(at, token, all);
            clickAt(at);
            const auto& turns = gm().ledger().record().turns;
            ASSERT_TRUE(!turns.empty() && turns.back().choice >= 0)
                << token->name << " at (" << d.x << ", " << d.y << ") moved nothing";
            EXPECT_EQ(gm().token[turns.back().choice], want) << token->name << " at (" << d.x << ", " << d.y << ")";
        }
}

class SnakesTargets : public snakes_test::SnakeMatchTest {};

TEST_F(SnakesTargets, TheButtonsAndEveryPanelTakeAFinger) {
    saved::npa.set(0);
    startMatch(2, {false, false});
    ASSERT_TRUE(runUntil([&] { return waiting(); }, 5));
    expectCornersReach({"hideButtonPause", "hideButtonRate", "hideButtonShare"});
    click("hideButtonPause");
    advance(0.6f);
    expectCornersReach({"BtnNo", "RestartGame", scene::Splash_HOME});
    click("BtnNo");
    step();
    click("hideButtonRate");
    advance(0.6f);
    expectCornersReach({"Star0", "OnClose"});
    while (closeOffers()) {}
    click("hideButtonShare");
    advance(0.6f);
    expectCornersReach({"SharePromo11", "CloseShare"});
    while (closeOffers()) {}
    ASSERT_TRUE(playToTheEnd());
    advance(1);
    while (closeOffers()) {}
    expectCornersReach({"PlayAgain", "RestartGame", scene::Splash_HOME});
}

}  // namespace
