// SPDX-License-Identifier: MIT
// The tween facility: points in order, exact arrival, one completion, game time only.
#include "platform/core/EngineFixture.h"
#include "platform/tween/Tween.h"

using namespace engine_test;
using eng::Engine;
using eng::Vec3;

namespace {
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
    for (const char* easeType : {"elastic", "linear"}) {
        token.localPosition = {0, 0, 0};
        ctl.get<Target>()->done = 0;
        eng::Tween::MoveTo(token, {{"path", pts},
                                   {"speed", 300},
                                   {"time", 1.5f},
                                   {"easetype", std::string(easeType)},
                                   {"looptype", std::string("none")},
                                   {"oncomplete", std::string("Arrived")},
                                   {"oncompletetarget", &ctl}});
        size_t reached = 0;
        float maxX = 0;
        for (int i = 0; i < 80; ++i) {
            step();
            if (i == 20) {  // stop the clock for a while in between
                engine().clock.timeScale = 0;
                step(30);
                engine().clock.timeScale = 1;
            }
            Vec3 p = token.position();
            maxX = std::max(maxX, p.x);
            while (reached < pts.size() && (p - pts[reached]).sqrMagnitude() < 0.02f) ++reached;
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
    EXPECT_NEAR(bar.localScale.x, 0.55f, 0.03f);
    EXPECT_FLOAT_EQ(bar.localScale.y, 1);
    step(70);
    EXPECT_FLOAT_EQ(bar.localScale.x, 1);
}

// A misspelt completion or ease type is one clear line, not a silent nothing.
TEST_F(TweenFacility, AnUnknownCompletionOrEaseTypeIsLoggedOnce) {
    openScene("T", [] {
        Engine::get().create("controller").add<Target>();
        Engine::get().create("token");
    });
    auto& token = *engine().find("token");
    auto& ctl = *engine().find("controller");
    for (int i = 0; i < 2; ++i) {
        eng::Tween::MoveTo(token, {{"position", Vec3{1, 0, 0}},
                                   {"time", 0.5f},
                                   {"easetype", std::string("bouncy")},
                                   {"oncomplete", std::string("Arived")},
                                   {"oncompletetarget", &ctl}});
        step(30);
        EXPECT_TRUE(token.position() == (Vec3{1, 0, 0}));  // moved linearly all the same
    }
    EXPECT_EQ(ctl.get<Target>()->done, 0);
    for (const std::string line :
         {"Tween ease type 'bouncy' is unknown; moving linearly",
          "Tween completion 'Arived': no component of 'controller' has an operation by that name"})
        EXPECT_EQ(std::count_if(eng::Log::all().begin(), eng::Log::all().end(),
                                [&](const eng::LogLine& l) { return l.text == line; }),
                  1)
            << line;
}
