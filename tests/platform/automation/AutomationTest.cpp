// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <sstream>
#include "platform/audio/AudioDevice.h"
#include "platform/audio/AudioSource.h"
#include "platform/automation/Automation.h"
#include "platform/backend/Backend.h"
#include "platform/core/Application.h"
#include "platform/core/Engine.h"
#include "platform/core/Json.h"
#include "platform/core/Log.h"
#include "platform/core/Rig.h"
#include "platform/input/Button.h"
#include "platform/input/Pointer.h"
#include "platform/input/TouchArea.h"
#include "platform/render/Camera.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/UI.h"
#include "platform/services/Analytics.h"
#include "platform/services/Outbox.h"
#include "platform/services/Services.h"
#include "platform/services/ads/AdNetwork.h"
#include "platform/storage/Prefs.h"
#include "platform/storage/StorageTestSupport.h"
#include "settings/SavedSettings.h"
#include "support/WorldTest.h"

namespace {

using eng::Engine;
using eng::GameObject;
using eng::Json;

// A small controller: counts what reaches it and keeps a pending timer.
class Probe : public eng::Behaviour<Probe> {
    // The driver's commands find this class by the text "Probe", in selectors as well as in
    // replies, so renaming the class means changing those strings too.
    COMPONENT(Probe)
public:
    // Raised by the callbacks below. Tests read them straight from the object or, through FIELDS,
    // in the driver's replies.
    int clicks = 0, backs = 0, pauses = 0, resumes = 0;
    std::string label = "probe", typed;
    // Not owned, and null until probeScene sets it. A reply shows it as the text "Hidden", not as
    // a nested object.
    GameObject* partner = nullptr;
    std::vector<int> values{1, 2, 3};
    // What inspect and component report for a Probe. typed is left out, so the test of the text
    // command reads it from the object itself.
    FIELDS(clicks, backs, pauses, resumes, label, partner, values)
    OPS(Reveal)

    static inline int sharedCount = 7;

    // The timer is set by name when the first frame starts the object, not when the scene is
    // built. Tests that need it pending or measure its second therefore run a step first.
    void start() override { invoke("Reveal", 1.0f); }
    // Input is polled once a frame, so a back press that lasted two frames would count twice.
    // Typed text is appended, so that characters arriving over several frames still add up to the
    // whole.
    void update() override {
        if (Engine::get().input.backPressed()) ++backs;
        typed += Engine::get().input.typed();
    }
    void onPointerClick() override { ++clicks; }
    // The conditional picks the counter itself, not a copy of its value, so the increment lands in
    // pauses or in resumes.
    void onApplicationPause(bool paused) override { ++(paused ? pauses : resumes); }
    // Reached through the timer's name. It is the one place that turns the partner on, which the
    // until command waits for.
    void Reveal() {
        if (partner) partner->setActive(true);
    }
};

// Asks the platform to close the app, as the exit dialog does.
class Quitter : public eng::Behaviour<Quitter> {
    COMPONENT(Quitter)
public:
    // Asks again in every frame it is updated, so each further step leaves one more quit request
    // in the outbox.
    void update() override { eng::Application::quit(); }
};

// Builds the scene that the fixture opens before each test. The order of creation matters: the
// objects test expects the paths in this order, with children after their parent. Names, tags and
// numbers set here are repeated as expected values in the tests.
void probeScene() {
    Engine& e = Engine::get();
    GameObject& cam = e.create("Main Camera");
    cam.tag = "MainCamera";
    cam.add<eng::Camera>();

    GameObject& token = e.create("Token");
    token.tag = "Piece";
    token.localPosition = {1, 2, 0};
    // A quarter turn about z. Inspect reports it as a quaternion whose last two parts are sin 45°
    // and cos 45°, both about 0.7071.
    token.localRotation = 90;
    token.localScale = {0.5f, 0.5f, 1};
    auto& r = token.add<eng::SpriteRenderer>();
    r.sprite = eng::Sprites::add("probe-dot", eng::Image(10, 10, 0xffffffff));
    // A quarter has an exact binary form, so the inspect test can compare the alpha without a
    // tolerance.
    r.color.a = 0.25f;
    // Makes the token something that can be tapped and focused. Without a touch area or a button
    // the tap command refuses an object, as it does for Label.
    token.add<eng::TouchArea>().size = {1, 1};
    auto& probe = token.add<Probe>();

    GameObject& hidden = e.create("Hidden");
    // Starts inactive, so that tests can see it listed and inspected but refused by tap, until the
    // probe's timer turns it on.
    hidden.setActive(false);
    probe.partner = &hidden;

    GameObject& canvas = e.create("Canvas");
    canvas.add<eng::Canvas>();
    GameObject& play = canvas.addChild("Play");
    play.size = {200, 80};
    // Below the middle of the canvas and so below the token, which puts the token first when the
    // focus ring goes in reading order.
    play.localPosition = {0, -200, 0};
    play.add<eng::UIImage>();
    // loadScene takes effect at the end of the frame, so the reply to the tap that clicks this
    // button already names ProbeOther.
    play.add<eng::Button>().addListener([] { Engine::get().loadScene("ProbeOther"); });
    GameObject& label = play.addChild("Label");
    label.add<eng::UIText>().text = "PLAY";

    GameObject& keeper = e.create("Keeper");
    keeper.add<eng::AudioSource>();
    // Outlives a change of scene. Its AudioSource lets the component test show that such objects
    // are searched as well.
    e.dontDestroyOnLoad(&keeper);
}

// A fresh world with two small scenes of its own, driven through the real frame loop.
class AutomationTest : public testing_support::WorldTest {
protected:
    // The base class sets up the world first, since the scenes and statics are registered with its
    // engine. Probe is opened at once, without running a frame, so every test here starts at frame
    // 0 with start() still to come.
    void SetUp() override {
        WorldTest::SetUp();
        engine().registerScene("Probe", probeScene);
        engine().registerScene("ProbeOther", [] { Engine::get().create("Other"); });
        // The visitor is given the variable itself under the name that the reply will use. The
        // statics command refuses a class with no such entry, as the test shows with "Nobody".
        engine().registerStatics("Probe", [](eng::Fields& f) { f("sharedCount", Probe::sharedCount); });
        open("Probe");
    }

    // Switches at once, outside any frame, unlike the driver's open command, which waits for the
    // end of the next frame.
    void open(const std::string& scene) { engine().openSceneNow(scene); }
    // Finds an object by its full path, such as "Canvas/Play", and keeps the first match. A wrong
    // path throws, which fails the test with the path in the message instead of crashing on a null
    // pointer.
    GameObject& obj(const std::string& path) {
        GameObject* found = nullptr;
        engine().forEachObject([&](GameObject& o) {
            if (!found && eng::pathOf(&o) == path) found = &o;
        });
        if (!found) throw std::runtime_error("no object " + path);
        return *found;
    }
    // Call it only while a scene with a Probe is open: the result of the search is dereferenced
    // unchecked. After a change to ProbeOther there is none.
    Probe& probe() { return *engine().findObjectOfType<Probe>(); }

    // Passes the request as text, so each test goes through the driver's parser just as a line of
    // input would. A failure comes back as a reply, for tests that expect one.
    Json send(const Json& request) { return driver.handle(request.dump()); }
    // For requests that must succeed. A missing "ok" counts as false, and a failure prints both
    // request and reply. The check does not end the test, so the caller still gets the reply to
    // look into.
    Json ok(const Json& request) {
        Json reply = send(request);
        EXPECT_EQ(reply.value("ok", false), true) << request.dump() << " → " << reply.dump();
        return reply;
    }
    // Members are initialised in the order they are declared, so the streams have to stand above
    // the driver that is built on them. They stay empty here, since these tests call handle()
    // directly instead of run().
    std::istringstream in;
    std::ostringstream out;
    int closes = 0;
    // 30 frames a second, a callback that counts closings, and no backend to draw with. The
    // expected times and frame counts below follow from the 30, and the refused screenshot from
    // the null.
    eng::Automation driver{in, out, {30, [this] { ++closes; }, nullptr}};
};

TEST_F(AutomationTest, StepRunsFramesAndReportsTheClock) {
    Json r = ok({{"cmd", "step"}, {"frames", 3}, {"dt", 0.5}});
    // Three frames of 0.5 s give 1.5 s on both clocks, as the time scale has not been touched yet.
    EXPECT_EQ(r["frame"], 3);
    EXPECT_DOUBLE_EQ(r["time"].get<double>(), 1.5);
    EXPECT_DOUBLE_EQ(r["realtime"].get<double>(), 1.5);
    EXPECT_EQ(r["scene"], "Probe");
    // Freezes the game's clock alone: the next frame leaves time at 1.5 while realtime goes on to
    // about 1.533.
    engine().clock.timeScale = 0;
    r = ok({{"cmd", "step"}});  // default frame: 1/fps
    EXPECT_DOUBLE_EQ(r["time"].get<double>(), 1.5);
    EXPECT_NEAR(r["realtime"].get<double>(), 1.5 + 1.0 / 30, 1e-6);
}

TEST_F(AutomationTest, AdvanceRunsDefaultFramesUntilTheUnscaledClockHasMoved) {
    Json r = ok({{"cmd", "advance"}, {"seconds", 1}});
    EXPECT_EQ(r["frame"], 30);
    // The tolerance allows for rounding: thirty steps of 1/30 s may add up to slightly less than a
    // second.
    EXPECT_GE(r["realtime"].get<double>(), 1 - 1e-6);
}

TEST_F(AutomationTest, UntilWaitsForASceneAnObjectOrTimesOut) {
    ok({{"cmd", "open"}, {"scene", "ProbeOther"}});
    EXPECT_EQ(ok({{"cmd", "scene"}})["scene"], "Probe");  // takes effect at the end of a frame
    Json r = ok({{"cmd", "until"}, {"seconds", 2}, {"scene", "ProbeOther"}});
    EXPECT_EQ(r["frame"], 1);
    EXPECT_EQ(r["scene"], "ProbeOther");

    ok({{"cmd", "open"}, {"scene", "Probe"}});
    double started = ok({{"cmd", "step"}})["time"];  // start() schedules Reveal in 1 s
    // Waits for Hidden to become active, which happens when the timer set in start() fires. The
    // time limit of 3 s leaves ample room for that one second.
    r = ok({{"cmd", "until"}, {"seconds", 3}, {"active", {{"name", "Hidden"}}}});
    // A timer can fire only in a frame, so the wait may come out up to one frame, 1/30 s, off the
    // full second.
    EXPECT_NEAR(r["time"].get<double>() - started, 1.0, 1.0 / 30 + 1e-6);

    double before = r["realtime"];
    // A selector that matches nothing is no error here, as it is for tap: the object might still
    // appear. The command runs out its half second instead, and the failure reply still carries
    // scene and clock.
    r = send({{"cmd", "until"}, {"seconds", 0.5}, {"active", {{"name", "Nowhere"}}}});
    EXPECT_EQ(r["ok"], false);
    EXPECT_EQ(r["error"], "timeout");
    EXPECT_EQ(r["scene"], "Probe");
    EXPECT_NEAR(r["realtime"].get<double>() - before, 0.5, 1.0 / 30 + 1e-6);
}

TEST_F(AutomationTest, TapPressesAndReleasesOverTwoFrames) {
    Json r = ok({{"cmd", "tap"}, {"name", "Token"}});
    // One frame for the press and one for the release. The click arrives with the release, as the
    // separate down and up below show.
    EXPECT_EQ(r["frame"], 2);
    EXPECT_EQ(probe().clicks, 1);
    ok({{"cmd", "down"}, {"path", "Token"}});
    EXPECT_EQ(probe().clicks, 1);
    // Finds the token by its component this time, after name and path. The press is still held
    // from the command before, so this release completes the second click.
    ok({{"cmd", "up"}, {"component", "Probe"}});
    EXPECT_EQ(probe().clicks, 2);
    // A UI button by path: its click opens the other scene at the end of that frame.
    r = ok({{"cmd", "tap"}, {"path", "Canvas/Play"}});
    EXPECT_EQ(r["scene"], "ProbeOther");
}

TEST_F(AutomationTest, RawPointerHitsWhatIsUnderTheFinger) {
    // Raw pointer commands take screen coordinates, so the token's place in the world is converted
    // first.
    auto at = eng::Pointer::screenCentre(obj("Token"));
    ok({{"cmd", "pointer"}, {"x", at.x}, {"y", at.y}, {"action", "click"}});
    EXPECT_EQ(probe().clicks, 1);
    ok({{"cmd", "pointer"}, {"x", at.x}, {"y", at.y}, {"action", "down"}});
    ok({{"cmd", "pointer"}, {"x", 1}, {"y", 1}, {"action", "up"}});  // released elsewhere: no click
    EXPECT_EQ(probe().clicks, 1);
}

TEST_F(AutomationTest, BackKeyAndApplicationNotifications) {
    ok({{"cmd", "back"}});
    EXPECT_EQ(probe().backs, 1);
    ok({{"cmd", "app"}, {"state", "background"}});
    ok({{"cmd", "app"}, {"state", "foreground"}});
    // Both changes of state arrive through the same callback, so one count each shows that it was
    // called with true once and with false once.
    EXPECT_EQ(probe().pauses, 1);
    EXPECT_EQ(probe().resumes, 1);
    // Going to the background must not close the app. The quit state does, and it also finishes
    // the session.
    EXPECT_EQ(closes, 0);
    ok({{"cmd", "app"}, {"state", "quit"}});
    EXPECT_EQ(closes, 1);
    EXPECT_TRUE(driver.finished());
}

// The focus ring goes in reading order (the token above the button), Enter presses what it marks,
// and the finger hides it again.
TEST_F(AutomationTest, KeysMoveTheFocusRingAndPressWhatItMarks) {
    // Inspects anew at each call, because the focus moves between the checks. Inspecting runs no
    // frame, so the frame counts below are those of the input commands alone.
    auto focused = [&](const char* name) { return send({{"cmd", "inspect"}, {"name", name}})["focused"]; };
    EXPECT_EQ(focused("Token"), false);
    Json r = ok({{"cmd", "key"}, {"key", "Tab"}});
    EXPECT_EQ(r["frame"], 2);
    EXPECT_EQ(focused("Token"), true);
    EXPECT_EQ(focused("Play"), false);
    ok({{"cmd", "key"}, {"key", "Return"}});
    EXPECT_EQ(probe().clicks, 1);
    ok({{"cmd", "key"}, {"key", "Tab"}});
    EXPECT_EQ(focused("Play"), true);
    ok({{"cmd", "key"}, {"key", "Tab"}, {"shift", true}});
    EXPECT_EQ(focused("Token"), true);
    ok({{"cmd", "key"}, {"key", "Down"}});
    EXPECT_EQ(focused("Play"), true);
    ok({{"cmd", "key"}, {"key", "Escape"}});
    ok({{"cmd", "key"}, {"key", "Backspace"}});
    // Escape and Backspace both count as the back key, which makes two. Neither moves the focus
    // away from the button.
    EXPECT_EQ(probe().backs, 2);
    EXPECT_EQ(focused("Play"), true);
    ok({{"cmd", "pointer"}, {"x", 1}, {"y", 1}, {"action", "click"}});
    EXPECT_EQ(focused("Token"), false);
    EXPECT_EQ(focused("Play"), false);
    r = ok({{"cmd", "text"}, {"text", "Ab\u00e9"}});
    // At two frames a key, the seven keys so far make 14. The click in the corner and the text
    // share the other three.
    EXPECT_EQ(r["frame"], 17);
    EXPECT_EQ(probe().typed, "Ab\u00e9");
    // An unknown key, a missing one, one that is not a text, a shift that is not a boolean, and a
    // text command without its text.
    for (const Json& bad : {Json{{"cmd", "key"}, {"key", "Q"}}, Json{{"cmd", "key"}}, Json{{"cmd", "key"}, {"key", 1}},
                            Json{{"cmd", "key"}, {"key", "Tab"}, {"shift", 1}}, Json{{"cmd", "text"}}})
        EXPECT_EQ(send(bad)["ok"], false) << bad.dump();
    // Still the one click from Return: neither the click in the corner nor the refused commands
    // reached the token.
    EXPECT_EQ(probe().clicks, 1);
}

TEST_F(AutomationTest, ObjectsListsTheHierarchyWithInactiveOnesAndFilters) {
    Json all = ok({{"cmd", "objects"}})["objects"];
    std::vector<std::string> paths;
    for (auto& o : all) paths.push_back(o["path"]);
    EXPECT_EQ(paths, (std::vector<std::string>{"Main Camera", "Token", "Hidden", "Canvas", "Canvas/Play",
                                               "Canvas/Play/Label", "Keeper"}));
    // Compares the whole entry, so a field added to the list's entries has to be added here as
    // well.
    EXPECT_EQ(all[2], (Json{{"path", "Hidden"},
                            {"name", "Hidden"},
                            {"tag", "Untagged"},
                            {"active", false},
                            {"activeInHierarchy", false}}));
    EXPECT_EQ(ok({{"cmd", "objects"}, {"tag", "Piece"}})["objects"].size(), 1u);
    EXPECT_EQ(ok({{"cmd", "objects"}, {"component", "UIText"}})["objects"][0]["name"], "Label");
    // A filter without a match gives an empty list and still succeeds, whereas tap reports an
    // error for it.
    EXPECT_EQ(ok({{"cmd", "objects"}, {"name", "Nope"}})["objects"], Json::array());
}

TEST_F(AutomationTest, InspectShowsTransformLooksAndEveryComponentsFields) {
    ok({{"cmd", "step"}});  // start() schedules the timer
    Json r = ok({{"cmd", "inspect"}, {"name", "Token"}});
    EXPECT_EQ(r["path"], "Token");
    EXPECT_EQ(r["tag"], "Piece");
    EXPECT_EQ(r["position"], Json::array({1, 2, 0}));
    EXPECT_EQ(r["localPosition"], Json::array({1, 2, 0}));
    // Parts 2 and 3 are z and w of the quaternion. The square root of a half is the sine and the
    // cosine of 45°, half of the token's 90°.
    EXPECT_NEAR(r["rotation"][2].get<double>(), std::sqrt(0.5), 1e-6);
    EXPECT_NEAR(r["rotation"][3].get<double>(), std::sqrt(0.5), 1e-6);
    EXPECT_EQ(r["scale"], Json::array({0.5, 0.5, 1}));
    EXPECT_EQ(r["sprite"], "probe-dot");
    EXPECT_EQ(r["text"], nullptr);
    EXPECT_EQ(r["alpha"], 0.25);
    // Refers into r, so it may be used only until r is assigned the next reply below.
    const Json& p = r["components"]["Probe"];
    EXPECT_EQ(p["label"], "probe");
    EXPECT_EQ(p["partner"], "Hidden");
    EXPECT_EQ(p["values"], Json::array({1, 2, 3}));
    EXPECT_EQ(p["__timers"], Json::array({"Reveal"}));
    EXPECT_TRUE(r["components"].contains("SpriteRenderer"));
    // The key appears only on a component with a pending timer; the touch area has none.
    EXPECT_FALSE(r["components"]["TouchArea"].contains("__timers"));

    r = ok({{"cmd", "inspect"}, {"path", "Canvas/Play/Label"}});
    EXPECT_EQ(r["text"], "PLAY");
    EXPECT_EQ(r["sprite"], nullptr);
    EXPECT_EQ(r["alpha"], 1);
    // Inactive objects can be inspected, never tapped.
    EXPECT_EQ(ok({{"cmd", "inspect"}, {"name", "Hidden"}})["activeInHierarchy"], false);
    EXPECT_EQ(send({{"cmd", "tap"}, {"name", "Hidden"}})["ok"], false);
}

TEST_F(AutomationTest, ComponentAndStaticsReadFieldsByClass) {
    // Set on the live object, so the 4 in the reply shows that fields are read when asked and not
    // when the scene was built.
    probe().clicks = 4;
    Json r = ok({{"cmd", "component"}, {"type", "Probe"}});
    EXPECT_EQ(r["path"], "Token");
    EXPECT_EQ(r["fields"]["clicks"], 4);
    // Persistent objects are searched too.
    EXPECT_EQ(ok({{"cmd", "component"}, {"type", "AudioSource"}})["path"], "Keeper");
    EXPECT_EQ(ok({{"cmd", "statics"}, {"type", "Probe"}})["fields"], (Json{{"sharedCount", 7}}));
    EXPECT_EQ(send({{"cmd", "statics"}, {"type", "Nobody"}})["ok"], false);
    EXPECT_EQ(send({{"cmd", "component"}, {"type", "Nobody"}})["ok"], false);
}

TEST_F(AutomationTest, PrefsWritesTypedValuesThenReadsAll) {
    Json r = ok({{"cmd", "prefs"}, {"set", {{saved::star.name, 40}, {saved::PopStatus.name, "PopOFF"}}}});
    // The type follows from the JSON value: a whole number is stored as int, a string as text.
    EXPECT_EQ(r["prefs"][saved::star.name], (Json{{"type", "int"}, {"value", 40}}));
    EXPECT_EQ(r["prefs"][saved::PopStatus.name], (Json{{"type", "text"}, {"value", "PopOFF"}}));
    EXPECT_EQ(eng::Prefs::GetInt(saved::star.name), 40);
    // One bad value writes nothing.
    r = send({{"cmd", "prefs"}, {"set", {{"a", 1}, {"b", 2.5}}}});
    EXPECT_EQ(r["ok"], false);
    // "a" is valid and comes first, yet it is not stored: the whole set is checked before anything
    // is written.
    EXPECT_FALSE(eng::Prefs::HasKey("a"));
    EXPECT_EQ(ok({{"cmd", "prefs"}})["prefs"].size(), 2u);
}

// A text under an integer key of the game (or the reverse) would read as the default ever after.
TEST_F(AutomationTest, PrefsRefusesTheWrongTypeForAKeyOfTheGame) {
    // One key for each kind of mistake: a text for a number, a number for a text, and a text for a
    // numbered key that is built from a prefix and an index.
    const struct {
        std::string key;
        Json value;
    } wrong[] = {{saved::star.name, "ten"}, {saved::PopStatus.name, 1}, {saved::isBoardUnlock.key(2), "yes"}};
    for (const auto& w : wrong) {
        // The valid "free" goes along with each wrong value, to show that it is held back too.
        Json r = send({{"cmd", "prefs"}, {"set", {{w.key, w.value}, {"free", 1}}}});
        EXPECT_EQ(r["ok"], false) << w.key;
        EXPECT_NE(r["error"].get<std::string>().find(w.key), std::string::npos) << r["error"];
        EXPECT_FALSE(eng::Prefs::HasKey(w.key));
        EXPECT_FALSE(eng::Prefs::HasKey("free"));
    }
    // Keys the game does not declare take either type.
    ok({{"cmd", "prefs"}, {"set", {{"free", "text"}, {saved::isBoardUnlock.name, "prefix alone"}}}});
    // The prefix of the numbered keys was accepted with a text in the same request, because
    // without an index it is not a declared key.
    EXPECT_EQ(eng::Prefs::GetString("free"), "text");
}

TEST_F(AutomationTest, LogAndSoundsAreTakenSinceTheLastAsk) {
    // Drops whatever setting up has logged, so that the count below is of this test's own line.
    eng::Log::take();
    eng::Log::warning("first");
    Json lines = ok({{"cmd", "log"}})["lines"];
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0], (Json{{"level", "warning"}, {"text", "first"}}));
    EXPECT_EQ(ok({{"cmd", "log"}})["lines"], Json::array());

    auto* keeper = obj("Keeper").get<eng::AudioSource>();
    keeper->clip = eng::Clips::add("probe-beep", std::vector<float>(100, 0.f));
    eng::SoundLog::take();
    keeper->play();
    keeper->playOneShot(keeper->clip);
    // Silencing the listener does not take the plays off the log: both are still reported, next to
    // a volume of 0.
    eng::AudioListener::setVolume(0);
    Json r = ok({{"cmd", "sounds"}});
    EXPECT_EQ(r["sounds"], Json::parse(R"([{"source":"Keeper","clip":"probe-beep","oneShot":false},
                                           {"source":"Keeper","clip":"probe-beep","oneShot":true}])"));
    EXPECT_EQ(r["listenerVolume"], 0);
    eng::AudioListener::setVolume(1);
    EXPECT_EQ(ok({{"cmd", "sounds"}})["sounds"], Json::array());
}

TEST_F(AutomationTest, EventsSinceTheLastAskAndUntilAnEvent) {
    // Runs one frame first, so that the event carries a frame and a time that differ from zero:
    // frame 1 and 1/30 s.
    ok({{"cmd", "step"}});
    eng::Analytics::logEvent("Probe_Start");
    Json events = ok({{"cmd", "events"}})["events"];
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0]["name"], "Probe_Start");
    EXPECT_EQ(events[0]["frame"], 1);
    EXPECT_NEAR(events[0]["time"].get<double>(), 1.0 / 30, 1e-6);
    EXPECT_EQ(ok({{"cmd", "events"}})["events"], Json::array());
    // An event logged in a frame that `until` runs, and one logged before it was asked.
    eng::Analytics::logEvent("Probe_Early");
    // The frame is still 1: an unread event satisfies the command before it runs any frame.
    EXPECT_EQ(ok({{"cmd", "until"}, {"seconds", 1}, {"event", "Probe_Early"}})["frame"], 1);
    EXPECT_EQ(send({{"cmd", "until"}, {"seconds", 0.2}, {"event", "Probe_Never"}})["error"], "timeout");
}

// What a reader takes is handed out and dropped: a driver that reads as it goes holds nothing.
TEST_F(AutomationTest, WhatIsReadIsDropped) {
    eng::Log::warning("a line");
    eng::SoundLog::record({"Keeper", "probe-beep", true});
    eng::Analytics::logEvent("Probe_Read");
    eng::Outbox::record({{"kind", "toast"}, {"text", "Hi"}});
    // Pairs each reading command with a direct look at the store behind it, so that emptying is
    // checked there and not by asking the driver twice.
    const struct {
        const char* cmd;
        std::function<size_t()> kept;
    } reads[] = {
        {"log", [] { return eng::Log::all().size(); }},
        {"sounds", [] { return eng::SoundLog::all().size(); }},
        {"events", [] { return eng::Analytics::all().size(); }},
        {"outbox", [] { return eng::Outbox::all().size(); }},
    };
    for (const auto& r : reads) {
        // Exactly one entry before the read, so each store must have been empty when the test
        // began.
        EXPECT_EQ(r.kept(), 1u) << r.cmd;
        ok({{"cmd", r.cmd}});
        EXPECT_EQ(r.kept(), 0u) << r.cmd;
    }
}

TEST_F(AutomationTest, OutboxHoldsThePlatformRequestsTheGameQuitAmongThem) {
    eng::Outbox::record({{"kind", "toast"}, {"text", "Hi"}});
    engine().registerScene("Quitter", [] { Engine::get().create("Quitter").add<Quitter>(); });
    open("Quitter");
    ok({{"cmd", "step"}});
    EXPECT_EQ(ok({{"cmd", "outbox"}})["requests"], Json::parse(R"([{"kind":"toast","text":"Hi"},{"kind":"quit"}])"));
    ok({{"cmd", "step"}});
    EXPECT_EQ(ok({{"cmd", "outbox"}})["requests"].size(), 1u);  // asked again in the next frame
    // The game's own quit is merely recorded as a request. It does not end the session, as the app
    // command with state quit does.
    EXPECT_FALSE(driver.finished());
}

TEST_F(AutomationTest, AdsSetHowTheSimulatedNetworkAnswersAndAdcloseClosesTheAdOnScreen) {
    auto& net = eng::AdNetwork::primary();
    std::string answer;
    // All three callbacks write to answer, so it holds the latest outcome. They capture it by
    // reference, so it is declared before them and has to outlive the requests.
    eng::AdCallbacks cb;
    cb.loaded = [&] { answer = "loaded"; };
    cb.failedToLoad = [&](const std::string&) { answer = "failed"; };
    cb.closed = [&] { answer = "closed"; };

    // Each request for an interstitial now fails, 0.2 s after it was made. After 0.1 s there is no
    // answer yet; after 0.3 s in all there is.
    ok({{"cmd", "ads"}, {"network", "primary"}, {"format", "interstitial"}, {"fill", false}, {"latency", 0.2}});
    net.request(eng::AdFormat::Interstitial, "unit", {}, cb);
    ok({{"cmd", "advance"}, {"seconds", 0.1}});
    EXPECT_EQ(answer, "");
    ok({{"cmd", "advance"}, {"seconds", 0.2}});
    EXPECT_EQ(answer, "failed");

    EXPECT_EQ(send({{"cmd", "adclose"}})["ok"], false);  // nothing on screen
    ok({{"cmd", "ads"}, {"network", "primary"}, {"format", "interstitial"}, {"fill", true}, {"latency", 0}});
    // The ad is kept this time, since it is shown further down. The answer is awaited over two
    // frames even at a latency of 0.
    eng::Ad ad = net.request(eng::AdFormat::Interstitial, "unit", {}, cb);
    ok({{"cmd", "step"}, {"frames", 2}});
    ASSERT_EQ(answer, "loaded");
    ad.show();
    ASSERT_TRUE(eng::AdNetwork::fullScreenOnScreen());
    ok({{"cmd", "adclose"}});
    EXPECT_FALSE(eng::AdNetwork::fullScreenOnScreen());
    // The ad is off the screen as soon as adclose returns; the closed callback is looked for after
    // two more frames.
    ok({{"cmd", "step"}, {"frames", 2}});
    EXPECT_EQ(answer, "closed");

    // Refused in turn: a format that this network does not take, an unknown network, and a fill
    // that is not a boolean.
    EXPECT_EQ(send({{"cmd", "ads"}, {"network", "mediation"}, {"format", "native"}, {"fill", true}})["ok"], false);
    EXPECT_EQ(send({{"cmd", "ads"}, {"network", "other"}, {"format", "banner"}, {"fill", true}})["ok"], false);
    EXPECT_EQ(send({{"cmd", "ads"}, {"network", "primary"}, {"format", "banner"}, {"fill", "yes"}})["ok"], false);
}

TEST_F(AutomationTest, RigQueuesTheNextRolls) {
    ok({{"cmd", "rig"}, {"game", "snakes"}, {"rolls", {6, 1}}});
    EXPECT_EQ(eng::Rig::next("snakes"), 6);
    EXPECT_EQ(eng::Rig::next("snakes"), 1);
    // Each roll is handed out once, in the order given. After the last one the queue has nothing
    // to say.
    EXPECT_EQ(eng::Rig::next("snakes"), std::nullopt);
    EXPECT_EQ(send({{"cmd", "rig"}, {"game", "ludo"}, {"rolls", {3, 7}}})["ok"], false);
    // The 7 is not on a die, and it spoils the whole list: the valid 3 before it is not queued
    // either.
    EXPECT_EQ(eng::Rig::next("ludo"), std::nullopt);
}

TEST_F(AutomationTest, ScreenshotWritesTheDrawnFrameAsPng) {
    const std::string path = ::testing::TempDir() + "automation-shot.png";
    // Removes a picture left by an earlier run, which would otherwise pass for this one.
    std::remove(path.c_str());
    auto offscreen = eng::Backend::offscreen();
    ASSERT_TRUE(offscreen);
    // A second driver on the same engine, this time with a backend that can draw.
    eng::Automation drawing(in, out, {30, [] {}, offscreen.get()});
    Json r = drawing.handle(Json{{"cmd", "screenshot"}, {"path", path}}.dump());
    EXPECT_EQ(r, (Json{{"ok", true}, {"width", 540}, {"height", 864}}));
    std::ifstream png(path, std::ios::binary);
    // Starts out as zeros, so a file that is missing or too short fails the comparison. The first
    // byte of a PNG is not a letter, hence the comparison from the second byte.
    char magic[4] = {};
    png.read(magic, 4);
    EXPECT_EQ(std::string(magic + 1, 3), "PNG");

    // No picture can be had from a backend that draws nothing, nor from the fixture's driver,
    // which has no backend at all.
    auto none = eng::Backend::none();
    eng::Automation blind(in, out, {30, [] {}, none.get()});
    EXPECT_EQ(blind.handle(Json{{"cmd", "screenshot"}, {"path", path}}.dump())["ok"], false);
    EXPECT_EQ(driver.handle(Json{{"cmd", "screenshot"}, {"path", path}}.dump())["ok"], false);
}

TEST_F(AutomationTest, ScreenshotOnAFullDiskSaysWhyAndLeavesNoFile) {
    storage_test::FullDisk disk;
    if (!disk.mounted) GTEST_SKIP() << "cannot mount a tmpfs here (needs root)";
    auto offscreen = eng::Backend::offscreen();
    ASSERT_TRUE(offscreen);
    eng::Automation drawing(in, out, {30, [] {}, offscreen.get()});
    const std::string path = (disk.dir.path / "shot.png").string();
    const Json r = drawing.handle(Json{{"cmd", "screenshot"}, {"path", path}}.dump());
    EXPECT_EQ(r["ok"], false) << r;
    // The reply must carry the system's own words for a full disk, not just say that writing
    // failed.
    EXPECT_NE(r.value("error", "").find(std::strerror(ENOSPC)), std::string::npos) << r;
    // The message is evaluated only when the check fails, so front() is not called on an empty
    // list.
    EXPECT_TRUE(disk.written().empty()) << disk.written().front();
}

// One line of input and how its error must begin. The rest of the text is left open, so wording
// after that point can change freely.
struct BadLine {
    const char* line;
    const char* error;  // the start of the error text
};

TEST_F(AutomationTest, BadLinesGetAnErrorAndTheSessionGoesOn) {
    const BadLine cases[] = {
        {"step 3", "not a JSON object"},
        {"[1,2]", "not a JSON object"},
        {"", "not a JSON object"},
        {R"({"frames":1})", "missing text 'cmd'"},
        {R"({"cmd":"jump"})", "unknown command 'jump'"},
        {R"({"cmd":"step","frames":"two"})", "argument 'frames' must be a number"},
        {R"({"cmd":"step","frames":1.5})", "argument 'frames' must be a whole number"},
        {R"({"cmd":"step","frames":-1})", "argument 'frames' must be a whole number"},
        {R"({"cmd":"advance"})", "missing argument 'seconds'"},
        {R"({"cmd":"until","seconds":1})", "give one of"},
        {R"({"cmd":"open","scene":"Nowhere"})", "'Nowhere' is not a scene"},
        {R"({"cmd":"tap","name":"Nowhere"})", "no active object with name 'Nowhere'"},
        {R"({"cmd":"tap"})", "select an object"},
        {R"({"cmd":"tap","name":"Label"})", "'Canvas/Play/Label' has no touch area or button"},
        {R"({"cmd":"inspect","name":7})", "argument 'name' must be a text"},
        {R"({"cmd":"pointer","x":1,"y":2,"action":"drag"})", "argument 'action' must be"},
        {R"({"cmd":"app","state":"asleep"})", "argument 'state' must be"},
        {R"({"cmd":"prefs","set":[1]})", "argument 'set' must be an object"},
        {R"({"cmd":"rig","game":"chess","rolls":[1]})", "argument 'game' must be"},
        // Every command answers: time is bounded like frames, and every number is finite.
        {R"({"cmd":"advance","seconds":1e9})", "argument 'seconds' must be from 0 to 100000"},
        {R"({"cmd":"advance","seconds":18446744073709551615})", "argument 'seconds' must be from 0 to 100000"},
        {R"({"cmd":"advance","seconds":-1})", "argument 'seconds' must be from 0 to 100000"},
        {R"({"cmd":"until","seconds":1e9,"scene":"ProbeOther"})", "argument 'seconds' must be from 0 to 100000"},
        {R"({"cmd":"step","frames":1000001})", "argument 'frames' must be a whole number"},
        {R"({"cmd":"step","dt":1e9})", "argument 'dt' must be from 0 to 100000"},
        {R"({"cmd":"step","dt":1e39})", "argument 'dt' must be a finite number"},
        {R"({"cmd":"pointer","x":1e39,"y":2,"action":"click"})", "argument 'x' must be a finite number"},
        {R"({"cmd":"prefs","set":{"Probe":18446744073709551615}})", "prefs value of 'Probe' must be a 32-bit integer"},
        {R"({"cmd":"prefs","set":{"Probe":-9223372036854775809}})", "prefs value of 'Probe' must be a 32-bit integer"},
        {R"({"cmd":"rig","game":"ludo","rolls":[18446744073709551617]})", "argument 'rolls' must be a list"},
    };
    for (const BadLine& c : cases) {
        Json r = driver.handle(c.line);
        EXPECT_EQ(r["ok"], false) << c.line;
        // Searching backwards from position 0 can match only at the very start, which makes this a
        // test for a prefix. A reply without an error gives "" and fails.
        EXPECT_EQ(r.value("error", "").rfind(c.error, 0), 0u) << c.line << " → " << r.dump();
    }
    // The parser would read up to the NUL and run the command without the rest of the line.
    Json r = driver.handle(std::string("{\"cmd\":\"step\"}\0{\"cmd\":\"quit\"}", 30));
    // The string was built with an explicit length, so the driver receives the part after the NUL
    // too and can refuse the line as a whole.
    EXPECT_EQ(r.value("error", ""), "a line must not hold a NUL byte");
    // None of the refused lines has run a frame, so arguments are checked before a command starts.
    EXPECT_EQ(engine().clock.frameCount, 0);
    EXPECT_FALSE(driver.finished());
    ok({{"cmd", "step"}});
}

// A stop is seen between any two frames: the command ends there and the session closes.
TEST_F(AutomationTest, AStopEndsTheRunningCommandBetweenFramesAndCloses) {
    // Each would run far past the stop if left alone. ProbeOther is not opened in this test, so
    // the until command cannot end early either.
    const Json longCommands[] = {
        {{"cmd", "advance"}, {"seconds", 100000}},
        {{"cmd", "until"}, {"seconds", 100000}, {"scene", "ProbeOther"}},
        {{"cmd", "step"}, {"frames", 1000000}},
    };
    for (const Json& command : longCommands) {
        // Counted from the current frame, because the engine's clock goes on from one command to
        // the next.
        const long long stopAt = engine().clock.frameCount + 5;
        const int closesBefore = closes;
        // A new driver for each command, since a stop finishes the one it reaches.
        eng::Automation stoppable(in, out, {30, [this] { ++closes; }, nullptr});
        stoppable.stopWhen([&] { return engine().clock.frameCount >= stopAt; });
        Json r = stoppable.handle(command.dump());
        EXPECT_EQ(r.value("error", ""), "stopped") << command.dump();
        // The stop comes true after the fifth frame, and the reply shows exactly that frame, so
        // not even one more was run.
        EXPECT_EQ(r["frame"], stopAt) << command.dump();
        EXPECT_EQ(closes, closesBefore + 1);
        EXPECT_TRUE(stoppable.finished());
    }
    // A stop while waiting for input: no further line is read.
    std::istringstream lines("{\"cmd\":\"step\"}\n{\"cmd\":\"step\"}\n");
    std::ostringstream replies;
    eng::Automation idle(lines, replies, {30, [this] { ++closes; }, nullptr});
    // True from the outset, so run() ends with both lines unread: no reply, no frame, one close.
    idle.stopWhen([] { return true; });
    const int closesBefore = closes;
    const long long frames = engine().clock.frameCount;
    idle.run();
    EXPECT_EQ(replies.str(), "");
    EXPECT_EQ(closes, closesBefore + 1);
    EXPECT_EQ(engine().clock.frameCount, frames);
}

using AutomationSession = testing_support::WorldTest;

TEST_F(AutomationSession, OneReplyALineAndEndOfInputCloses) {
    Engine::get().registerScene("Empty", [] {});
    Engine::get().openSceneNow("Empty");
    std::istringstream in("{\"cmd\":\"step\",\"frames\":2}\nnonsense\n{\"cmd\":\"scene\"}\n");
    std::ostringstream out;
    int closes = 0;
    // The session runs until the input ends. The nonsense in the second line gets an error reply
    // and the third line is still answered.
    eng::Automation(in, out, {30, [&] { ++closes; }, nullptr}).run();
    std::istringstream replies(out.str());
    std::vector<Json> lines;
    // Parses line by line, so a reply spread over two lines would throw here.
    for (std::string l; std::getline(replies, l);) lines.push_back(Json::parse(l));
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0]["frame"], 2);
    EXPECT_EQ(lines[1]["ok"], false);
    EXPECT_EQ(lines[2]["scene"], "Empty");
    EXPECT_EQ(closes, 1);
}

TEST_F(AutomationSession, QuitClosesBeforeItsReplyAndReadsNoFurther) {
    std::istringstream in("{\"cmd\":\"quit\"}\n{\"cmd\":\"step\"}\n");
    std::ostringstream out;
    int closes = 0;
    eng::Automation(in, out, {30, [&] { ++closes; }, nullptr}).run();
    EXPECT_EQ(closes, 1);
    // Compares the raw text, which also fixes the order of the keys and the single line break. The
    // step after quit has left no second reply, and the scene is empty because none was opened.
    EXPECT_EQ(out.str(), "{\"frame\":0,\"ok\":true,\"realtime\":0.0,\"scene\":\"\",\"time\":0.0}\n");
}

}  // namespace
