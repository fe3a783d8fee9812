// SPDX-License-Identifier: MIT
// The tween facility: points in order, exact arrival, one completion, game time only.
#include "platform/core/EngineFixture.h"
#include "platform/core/Json.h"
#include "platform/tween/Tween.h"

using namespace engine_test;
using eng::Engine;
using eng::Vec3;

namespace {
// Receives the completion call and counts it, so a test can tell a missing call from a repeated
// one. The tween is given the method as the text "Arrived", so renaming it means changing that
// text in each onComplete too.
class Target : public eng::Behaviour<Target> {
    COMPONENT(Target)
public:
    int done = 0;
    void Arrived() { ++done; }
    OPS(Arrived)
};
}  // namespace

class TweenFacility : public EngineFixture {};

TEST_F(TweenFacility, PathIsWalkedInOrderArrivesExactlyAndCompletesOnce) {
    openScene("T", [] {
        Engine::get().create("controller").add<Target>();
        Engine::get().create("token");
    });
    auto& token = *engine().find("token");
    auto& ctl = *engine().find("controller");
    std::vector<Vec3> pts{{1, 0, 0}, {2, 0, 0}, {3, 0, 0}, {3, 1, 0}};
    for (eng::Ease ease : {eng::Ease::elastic, eng::Ease::linear}) {
        const char* easeType = eng::nameOf(ease);
        // Both eases use the same two objects. The pass before leaves the token at the path's end
        // and the count at 1, so both are put back first.
        token.localPosition = {0, 0, 0};
        ctl.get<Target>()->done = 0;
        // Speed and time are both given, and the waypoint check below holds only if time wins: at
        // 300 units a second the 4-unit path would be over within one frame.
        eng::Tween::MoveTo(token, {.path = pts,
                                   .speed = 300,
                                   .time = 1.5f,
                                   .ease = ease,
                                   .loop = eng::Loop::none,
                                   .onComplete = {*ctl.get<Target>(), "Arrived"}});
        // Index of the next waypoint to visit. It moves on only when the token is within about
        // 0.14 units (the square root of 0.02) of that point, so a skipped or out-of-order point
        // leaves it short of pts.size().
        size_t reached = 0;
        float maxX = 0;
        // A step is 1/30 s, so 80 of them last about 2.7 s, well past the 1.5 s motion. A second
        // completion would have time to show in the count.
        for (int i = 0; i < 80; ++i) {
            step();
            if (i == 20) {  // stop the clock for a while in between
                engine().clock.timeScale = 0;
                // No position is sampled during these 30 steps. They equal 30 of the motion's 45
                // frames, so a linear motion that ran on through them would miss a waypoint.
                step(30);
                engine().clock.timeScale = 1;
            }
            Vec3 p = token.position();
            maxX = std::max(maxX, p.x);
            while (reached < pts.size() && (p - pts[reached]).sqrMagnitude() < 0.02f) ++reached;
            // The path's largest x is 3 and largest y is 1, so even the elastic ease must not
            // overshoot them beyond rounding.
            EXPECT_LE(p.x, 3.0001f) << easeType;
            EXPECT_LE(p.y, 1.0001f) << easeType;
        }
        EXPECT_EQ(reached, pts.size()) << easeType;
        EXPECT_TRUE(token.position() == pts.back()) << easeType;
        EXPECT_EQ(ctl.get<Target>()->done, 1) << easeType;
    }
}

TEST_F(TweenFacility, ScaleOneAxisOverTime) {
    openScene("T", [] { Engine::get().create("bar").localScale = {0.1f, 1, 1}; });
    auto& bar = *engine().find("bar");
    eng::Tween::ScaleAxis(bar, 0, 1, 4);
    step(61);  // 2 s (the first frame starts the motion)
    // Halfway through the 4 s the scale is 0.1 + 0.9 * 0.5 = 0.55.
    EXPECT_NEAR(bar.localScale.x, 0.55f, 0.03f);
    EXPECT_FLOAT_EQ(bar.localScale.y, 1);
    // 131 steps in all, more than the 121 the motion needs, so x must rest on its target.
    step(70);
    EXPECT_FLOAT_EQ(bar.localScale.x, 1);
}

// The inspector shows a motion's ease, loop and completion by name.
TEST_F(TweenFacility, TheMotionShowsItsEaseLoopAndCompletionByName) {
    openScene("T", [] {
        Engine::get().create("controller").add<Target>();
        Engine::get().create("token");
    });
    auto& token = *engine().find("token");
    auto& ctl = *engine().find("controller");
    eng::Tween::MoveTo(token, {.position = Vec3{1, 0, 0},
                               .time = 2,
                               .ease = eng::Ease::easeOutBounce,
                               .loop = eng::Loop::pingPong,
                               .onComplete = {*ctl.get<Target>(), "Arrived"}});
    eng::Fields f;
    // No step has run yet, so MoveTo itself must have put the motion component on the token.
    token.get<eng::TweenMotion>()->inspect(f);
    EXPECT_EQ(f.json()["easeType"], "easeOutBounce");
    EXPECT_EQ(f.json()["loopType"], "pingPong");
    EXPECT_EQ(f.json()["onComplete"], "Arrived");
    // The target is shown by its object's name, not by the component type.
    EXPECT_EQ(f.json()["onCompleteTarget"], "controller");
    EXPECT_EQ(f.json()["duration"], 2);
}
