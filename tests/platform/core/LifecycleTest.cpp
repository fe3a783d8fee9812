// SPDX-License-Identifier: MIT
// The frame order, scene switches, persistence, timers and routines.
#include <cmath>
#include "EngineFixture.h"
#include "platform/audio/AudioDevice.h"
#include "platform/core/Application.h"
#include "platform/core/Json.h"
#include "platform/core/Rig.h"
#include "platform/core/Routine.h"
#include "platform/services/Analytics.h"
#include "platform/services/Outbox.h"
#include "platform/tween/Tween.h"

using namespace engine_test;
using eng::Engine;

namespace {

class Recorder : public eng::Behaviour<Recorder> {
    COMPONENT(Recorder)
public:
    std::string tag = "r";
    void awake() override { trace().push_back(tag + ".awake"); }
    void onEnable() override { trace().push_back(tag + ".enable"); }
    void start() override { trace().push_back(tag + ".start"); }
    void update() override {
        trace().push_back(tag + ".update");
        if (routineOnUpdate) {
            routineOnUpdate = false;
            startRoutine(EndOfFrameStep());
        }
    }
    void lateUpdate() override { trace().push_back(tag + ".late"); }
    void onDisable() override { trace().push_back(tag + ".disable"); }
    void onDestroy() override { trace().push_back(tag + ".destroy"); }
    void Ping() { trace().push_back(tag + ".Ping"); }
    OPS(Ping)
    bool routineOnUpdate = false;
    eng::Routine EndOfFrameStep() {
        co_await eng::endOfFrame();
        trace().push_back(tag + ".endOfFrame scene=" + Engine::get().activeScene());
    }
};

// A routine that counts the seconds it waits, and a timer.
class Waiter : public eng::Behaviour<Waiter> {
    COMPONENT(Waiter)
public:
    int ticks = 0, fired = 0;
    void start() override {
        startRoutine(Tick());
        invoke("Fire", 1.0f);
    }
    void Fire() { ++fired; }
    OPS(Fire)
    eng::Routine Tick() {
        for (;;) {
            co_await eng::wait(0.5f);
            ++ticks;
        }
    }
};

// Asks for another scene, then keeps working in the old one.
class SceneAsker : public eng::Behaviour<SceneAsker> {
    COMPONENT(SceneAsker)
public:
    void update() override {
        if (asked) return;
        asked = true;
        Engine::get().loadScene("B");
        trace().push_back("after request scene=" + Engine::get().activeScene());
    }
    bool asked = false;
};

// Re-arms its own timer at 0 s from inside it, and arms a second one from there.
class Rearmer : public eng::Behaviour<Rearmer> {
    COMPONENT(Rearmer)
public:
    int again = 0, other = 0;
    void start() override { invoke("Again", 0); }
    void Again() {
        ++again;
        invoke("Again", 0);
        invoke("Other", 0);
    }
    void Other() { ++other; }
    OPS(Again, Other)
};

}  // namespace

class Lifecycle : public EngineFixture {};

TEST_F(Lifecycle, FrameOrderIsUpdateLateEndOfFrameThenSceneSwitch) {
    engine().registerScene("B", [] { Engine::get().create("b").add<Recorder>().tag = "b"; });
    openScene("A", [] {
        auto& o = Engine::get().create("a");
        auto& r = o.add<Recorder>();
        r.tag = "a";
        r.routineOnUpdate = true;
        o.add<SceneAsker>();
    });
    EXPECT_EQ(trace(), (std::vector<std::string>{"a.awake", "a.enable"}));
    trace().clear();
    step();
    std::vector<std::string> want{
        "a.start", "a.update", "after request scene=A", "a.late", "a.endOfFrame scene=A", "a.disable", "a.destroy",
        "b.awake", "b.enable"};
    EXPECT_EQ(trace(), want);
    EXPECT_EQ(engine().activeScene(), "B");
}

// Each frame's steps go to the objects and components there are at that moment, in hierarchy
// order, whatever came, went or moved since the frame before.
TEST_F(Lifecycle, EachFrameStepsWhatIsThereNowInHierarchyOrder) {
    openScene("A", [] {});
    auto recorder = [](eng::GameObject& o, const std::string& tag) { o.add<Recorder>().tag = tag; };
    auto updates = [] {
        std::vector<std::string> u;
        for (const auto& t : trace())
            if (t.ends_with(".update")) u.push_back(t.substr(0, t.size() - 7));
        trace().clear();
        return u;
    };
    auto& a = Engine::get().create("a");
    recorder(a, "a");
    auto& b = Engine::get().create("b");
    recorder(b, "b");
    step();
    EXPECT_EQ(updates(), (std::vector<std::string>{"a", "b"}));

    recorder(a, "a2");                             // a component on an object there already
    recorder(Engine::get().create("c", &b), "c");  // a new child
    step();
    EXPECT_EQ(updates(), (std::vector<std::string>{"a", "a2", "b", "c"}));

    a.setParent(&b);  // a goes after c, under b
    step();
    EXPECT_EQ(updates(), (std::vector<std::string>{"b", "c", "a", "a2"}));

    a.get<Recorder>()->setEnabled(false);
    step();
    EXPECT_EQ(updates(), (std::vector<std::string>{"b", "c", "a2"}));

    Engine::get().destroy(Engine::get().find("c"));
    step();
    EXPECT_EQ(updates(), (std::vector<std::string>{"b", "a2"}));

    recorder(Engine::get().create("d"), "d");  // a new scene root, nothing else changed
    step();
    EXPECT_EQ(updates(), (std::vector<std::string>{"b", "a2", "d"}));
}

// The frame calls only the steps a class has; a class that has a step only through its base,
// or adds one to a base that has none, is stepped all the same, and one switched on long after
// the others still starts before its first step.
class OnlyStarts : public eng::Behaviour<OnlyStarts> {
    COMPONENT(OnlyStarts)
public:
    void start() override { trace().push_back("starts.start"); }
};
class OnlyLate : public eng::Behaviour<OnlyLate> {
    COMPONENT(OnlyLate)
public:
    void lateUpdate() override { trace().push_back("late.late"); }
};
class InheritsUpdate : public Recorder {
    COMPONENT(InheritsUpdate)
};
class AddsLate : public OnlyStarts {
    COMPONENT(AddsLate)
public:
    void lateUpdate() override { trace().push_back("adds.late"); }
};

TEST_F(Lifecycle, EachClassGetsTheStepsItHas) {
    openScene("A", [] {});
    auto& o = Engine::get().create("o");
    o.add<OnlyStarts>();
    o.add<OnlyLate>();
    o.add<InheritsUpdate>().tag = "inherits";
    o.add<AddsLate>();
    auto& later = Engine::get().create("later").add<Recorder>();
    later.tag = "later";
    later.setEnabled(false);
    trace().clear();
    step();
    EXPECT_EQ(trace(), (std::vector<std::string>{"starts.start", "inherits.start", "starts.start", "inherits.update",
                                                 "late.late", "inherits.late", "adds.late"}));
    trace().clear();
    step(3);
    later.setEnabled(true);
    trace().clear();
    step();
    EXPECT_EQ(trace(), (std::vector<std::string>{"later.start", "inherits.update", "later.update", "late.late",
                                                 "inherits.late", "adds.late", "later.late"}));
}

TEST_F(Lifecycle, UnknownSceneIsLoggedAndChangesNothing) {
    openScene("A", [] { Engine::get().create("a"); });
    engine().loadScene("Nowhere");
    step();
    EXPECT_EQ(engine().activeScene(), "A");
    EXPECT_NE(engine().find("a"), nullptr);
    EXPECT_FALSE(eng::Log::all().empty());
}

TEST_F(Lifecycle, PersistentObjectsSurviveASwitch) {
    engine().registerScene("B", [] { Engine::get().create("b"); });
    openScene("A", [] {
        auto& keep = Engine::get().create("keep");
        keep.addChild("child");
        Engine::get().dontDestroyOnLoad(&keep);
        Engine::get().create("gone");
    });
    engine().loadScene("B");
    step();
    EXPECT_NE(engine().find("keep"), nullptr);
    EXPECT_NE(engine().find("keep/child"), nullptr);
    EXPECT_EQ(engine().find("gone"), nullptr);
    EXPECT_NE(engine().find("b"), nullptr);
}

TEST_F(Lifecycle, TimersAndRoutinesFollowGameTimeAndStandStillWhenStopped) {
    openScene("A", [] { Engine::get().create("w").add<Waiter>(); });
    auto* w = engine().findObjectOfType<Waiter>();
    // Started in the first frame, at 0.125 s: ticks at 0.625, 1.125, 1.625; the timer at 1.125.
    step(13, 0.125f);
    EXPECT_EQ(w->ticks, 3);
    EXPECT_EQ(w->fired, 1);
    engine().clock.timeScale = 0;
    step(100, 0.125f);
    EXPECT_EQ(w->ticks, 3);
    engine().clock.timeScale = 1;
    step(3, 0.125f);
    EXPECT_EQ(w->ticks, 3);
    step(1, 0.125f);
    EXPECT_EQ(w->ticks, 4);
}

// A routine's waits and a timer on each clock: the game's, which the speed scales, and the
// steady one, which keeps the normal pace.
class PacedWaiter : public eng::Behaviour<PacedWaiter> {
    COMPONENT(PacedWaiter)
public:
    int ticks[2] = {0, 0}, fired[2] = {0, 0};  // game, steady
    void start() override {
        startRoutine(Tick(false));
        startRoutine(Tick(true));
        invoke("FireGame", 1.0f);
        invokeSteady("FireSteady", 1.0f);
    }
    void FireGame() { ++fired[0]; }
    void FireSteady() { ++fired[1]; }
    OPS(FireGame, FireSteady)
    eng::Routine Tick(bool steady) {
        for (;;) {
            co_await (steady ? eng::waitSteady(0.5f) : eng::wait(0.5f));
            ++ticks[steady];
        }
    }
};

struct Pace {
    float speed;
    int gameTicks;  // in 2 s of frames, from the first frame's start; the steady ones tick 3 times
};
const Pace kPaces[] = {{1, 3}, {2, 7}, {4, 15}};

class Paced : public Lifecycle, public ::testing::WithParamInterface<Pace> {};

TEST_P(Paced, GameTimeRunsAtTheSpeedAndSteadyTimeAtTheNormalPace) {
    const Pace p = GetParam();
    openScene("A", [] { Engine::get().create("w").add<PacedWaiter>(); });
    engine().clock.speed = p.speed;
    auto* w = engine().findObjectOfType<PacedWaiter>();
    step(16, 0.125f);
    EXPECT_EQ(w->ticks[0], p.gameTicks);
    EXPECT_EQ(w->ticks[1], 3);
    EXPECT_EQ(w->fired[0], 1);
    EXPECT_EQ(w->fired[1], 1);
    EXPECT_DOUBLE_EQ(engine().clock.time, 2.0 * p.speed);
    EXPECT_DOUBLE_EQ(engine().clock.steadyTime, 2.0);
    // Stopped, both stand still.
    engine().clock.timeScale = 0;
    step(100, 0.125f);
    EXPECT_EQ(w->ticks[0], p.gameTicks);
    EXPECT_EQ(w->ticks[1], 3);
    engine().clock.timeScale = 1;
    // The next screen opens at the normal pace.
    engine().registerScene("B", [] {});
    engine().loadScene("B");
    step();
    EXPECT_EQ(engine().clock.speed, 1);
}

INSTANTIATE_TEST_SUITE_P(Speeds, Paced, ::testing::ValuesIn(kPaces));

// Due in the same frame on the two clocks, the timer overdue the longer goes first.
class TwoClocks : public eng::Behaviour<TwoClocks> {
    COMPONENT(TwoClocks)
public:
    void start() override {
        invokeSteady("Steady", 0.4f);
        invoke("Game", 1.7f);  // at 4x: 0.425 s of frames after the start
    }
    void Steady() { trace().push_back("steady"); }
    void Game() { trace().push_back("game"); }
    OPS(Steady, Game)
};

TEST_F(Lifecycle, TimersOnTheTwoClocksFireMostOverdueFirst) {
    openScene("A", [] { Engine::get().create("t").add<TwoClocks>(); });
    engine().clock.speed = 4;
    trace().clear();
    step(1, 0.125f);  // starts
    step(1, 0.5f);    // both fall due: the steady one 0.1 s ago, the game one 0.075 s ago (0.3 s of its own)
    EXPECT_EQ(trace(), (std::vector<std::string>{"steady", "game"}));
}

// A frame time that is not a number (a driver's or a pacer's fault) runs as an empty frame:
// the clock stays a number and timers keep their place.
TEST_F(Lifecycle, ANonFiniteFrameTimeLeavesTheClockAsItWas) {
    openScene("A", [] { Engine::get().create("w").add<Waiter>(); });
    auto* w = engine().findObjectOfType<Waiter>();
    step(1, 0.5f);
    for (float bad : {std::nanf(""), INFINITY, -INFINITY, -1.f}) step(1, bad);
    EXPECT_DOUBLE_EQ(engine().clock.time, 0.5);
    EXPECT_DOUBLE_EQ(engine().clock.unscaledTime, 0.5);
    EXPECT_EQ(engine().clock.frameCount, 5);
    step(1, 0.5f);
    EXPECT_EQ(w->fired, 0);
    step(1, 0.5f);
    EXPECT_EQ(w->fired, 1);  // due 1 s after its start at 0.5 s
}

// The world owns what its run recorded and the process-wide flags: a fresh world starts clean,
// with nothing to reset one by one.
TEST_F(Lifecycle, AFreshWorldStartsWithEmptyRecordsAndFlags) {
    openScene("A", [] { Engine::get().create("token"); });
    const bool toFile = std::exchange(eng::Analytics::fileOutput, false);  // never the player's folder
    eng::Log::warning("old");
    eng::Log::warningOnce("said once");
    eng::SoundLog::record({"s", "c", false});
    eng::Analytics::logEvent("old");
    eng::Outbox::record({{"kind", "quit"}});
    eng::Tween::MoveTo(*engine().find("token"), {.position = eng::Vec3{1, 0, 0}});
    eng::Rig::set("snakes", {6});
    eng::Application::quit();
    eng::Application::targetFrameRate = 30;
    engine().recordLimit = 3;
    Engine::reset();
    EXPECT_TRUE(eng::Log::all().empty());
    EXPECT_TRUE(eng::SoundLog::all().empty());
    EXPECT_TRUE(eng::Analytics::all().empty());
    EXPECT_TRUE(eng::Outbox::all().empty());
    EXPECT_TRUE(eng::Tween::requests().empty());
    EXPECT_FALSE(eng::Rig::next("snakes"));
    EXPECT_FALSE(eng::Application::quitRequested);
    EXPECT_EQ(eng::Application::targetFrameRate, -1);
    EXPECT_EQ(engine().recordLimit, Engine::kRecordLimitDriven);
    eng::Log::warningOnce("said once");
    EXPECT_TRUE(eng::Log::contains("said once"));
    eng::Analytics::fileOutput = toFile;
}

TEST_F(Lifecycle, SwitchingOffCancelsTimersAndRoutines) {
    openScene("A", [] {
        Engine::get().create("w").add<Waiter>();
        Engine::get().create("w2").add<Waiter>();
    });
    step();
    auto& o = *engine().find("w");
    auto* w = o.get<Waiter>();
    o.setActive(false);
    auto* w2 = engine().find("w2")->get<Waiter>();
    w2->setEnabled(false);
    step(30, 0.1f);
    EXPECT_EQ(w->ticks, 0);
    EXPECT_EQ(w->fired, 0);
    EXPECT_EQ(w2->ticks, 0);
    EXPECT_FALSE(w->isInvoking("Fire"));
    o.setActive(true);  // back on: a fresh start is not run again, timers stay cancelled
    step(30, 0.1f);
    EXPECT_EQ(w->fired, 0);
}

TEST_F(Lifecycle, LeavingTheSceneKillsItsRoutines) {
    engine().registerScene("B", [] {});
    openScene("A", [] { Engine::get().create("w").add<Waiter>(); });
    step(6, 0.1f);
    engine().loadScene("B");
    step();
    EXPECT_EQ(engine().findObjectOfType<Waiter>(), nullptr);
    step(20, 0.1f);  // a dangling routine would crash under the sanitizers here
}

// The timers due when the phase starts run; one armed during it runs a frame later at the
// earliest, so a timer that re-arms itself at 0 s lets every frame end.
TEST_F(Lifecycle, ATimerArmedDuringTheTimerPhaseRunsInTheNextFrame) {
    openScene("A", [] { Engine::get().create("r").add<Rearmer>(); });
    auto* r = engine().findObjectOfType<Rearmer>();
    // start arms the first one before the timer phase of frame 1, so it runs in that frame.
    for (int frame = 1; frame <= 4; ++frame) {
        step(1);
        EXPECT_EQ(r->again, frame);
        EXPECT_EQ(r->other, frame - 1);
    }
}

TEST_F(Lifecycle, ATimerWhoseOperationDoesNotExistIsLoggedOnce) {
    openScene("A", [] { Engine::get().create("r").add<Recorder>(); });
    auto* r = engine().findObjectOfType<Recorder>();
    for (int i = 0; i < 3; ++i) {
        engine().addTimer(r, "Pnig", 0.1f);  // the component's own code cannot name it
        step(5, 0.1f);
    }
    const std::string line = "Timer 'Pnig': Recorder has no operation by that name";
    EXPECT_EQ(std::count_if(eng::Log::all().begin(), eng::Log::all().end(),
                            [&](const eng::LogLine& l) { return l.text == line; }),
              1);
}

TEST_F(Lifecycle, TimerCallsItsNamedOperationOnce) {
    openScene("A", [] { Engine::get().create("r").add<Recorder>().tag = "r"; });
    auto* r = engine().findObjectOfType<Recorder>();
    r->invoke("Ping", 0.2f);
    trace().clear();
    step(10, 0.1f);
    EXPECT_EQ(std::count(trace().begin(), trace().end(), "r.Ping"), 1);
}

TEST_F(Lifecycle, InstantiateCopiesFieldsAndStartsTheCopy) {
    openScene("A", [] {
        auto& t = Engine::get().create("template");
        t.add<Recorder>().tag = "copy";
        t.addChild("inner");
        t.setActive(false);
    });
    trace().clear();
    auto& copy = engine().instantiate(*engine().roots()[0]);
    copy.setActive(true);
    step();
    EXPECT_NE(copy.child("inner"), nullptr);
    EXPECT_EQ(trace()[0], "copy.awake");
    EXPECT_NE(std::find(trace().begin(), trace().end(), "copy.start"), trace().end());
}
