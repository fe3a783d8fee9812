// SPDX-License-Identifier: MIT
#include "ads/AdInfo.h"
#include "frontend/FrontendTest.h"
#include "frontend/flow/CameraAspect.h"
#include "frontend/flow/OpenLevel.h"
#include "frontend/flow/OpenLevelGame.h"
#include "frontend/home/ExitAppICON.h"
#include "platform/core/Application.h"
#include "platform/core/Log.h"
#include "platform/input/Pointer.h"
#include "platform/render/Camera.h"
#include "settings/GameSettings.h"
#include "settings/SceneNames.h"

using testing_support::FrontendTest;

namespace {

// Presses the buttons of the snakes menu and checks the scene they open, the event they log and
// their size while held, then the exit dialog and the camera's start-up settings. pressedScaleOf
// is a whole press: it holds the button for one frame, reads the size, and releases in the next,
// so the button has already acted when the size comes back. Two tests build a button component by
// hand and call its handlers directly.
class SceneButtonTest : public FrontendTest {
protected:
    void SetUp() override {
        FrontendTest::SetUp();
        open(scene::MENU_Snake);
        step();
    }
    // Finger down in one frame; the object's scale is read before the release.
    float pressedScaleOf(const std::string& name) {
        auto& o = obj(name);
        engine().input.queuePointer(true, eng::Pointer::screenCentre(o), o.id);
        step();
        // Copied before the release, because releasing puts the button back to its resting size or
        // leaves the scene altogether.
        float s = o.localScale.x;
        engine().input.queuePointer(false, eng::Pointer::screenCentre(o), o.id);
        step();
        return s;
    }
};

TEST_F(SceneButtonTest, MenuButtonsOpenTheirScenesAndLogTheName) {
    struct Row {
        const char* button;
        const char* target;
    };
    for (Row r : {Row{"OpenLevel_GAME_Snake", scene::GAME_Snake}, Row{"OpenLevel_SNAKE_Shop", scene::SNAKE_Shop},
                  Row{"OpenLevel_Splash_HOME", scene::Splash_HOME}}) {
        SCOPED_TRACE(r.button);
        // Each round has to come back to the menu, since the press before it left for another
        // scene.
        open(scene::MENU_Snake);
        step();
        engine().clock.timeScale = 0;
        EXPECT_FLOAT_EQ(pressedScaleOf(r.button), 0.95f);
        EXPECT_EQ(engine().clock.timeScale, 1.f);
        // The event names the screen being left as well as the target, so it has to be put
        // together before the switch.
        EXPECT_EQ(events().back(), settings::game().AppStore + "MENU_Snake_OpenLevel_" + r.target);
        EXPECT_EQ(scene(), r.target);
    }
}

TEST_F(SceneButtonTest, ReleasedSizes) {
    struct Row {
        const char* button;
        float released;
    };
    // The resting sizes are not 1: the shop button rests at 0.9 and the exit icon at 0.25, and the
    // other tests see them held at 0.95 and 0.3.
    for (Row r : {Row{"OpenLevel_SNAKE_Shop", 0.9f}, Row{"ExitAppICON", 0.25f}}) {
        auto& o = obj(r.button);
        EXPECT_FLOAT_EQ(o.localScale.x, r.released) << r.button;
    }
}

TEST_F(SceneButtonTest, RetryButtonLogsItsOwnPrefix) {
    auto& b = engine().create("Retry").add<OpenLevelGame>();
    b.levelName = scene::MENU_Snake;
    b.onPointerDown();
    EXPECT_FLOAT_EQ(b.gameObject().localScale.x, 0.85f);
    // No frame runs between the release and the checks, so both the size and the event must be set
    // inside the handler itself.
    b.onPointerUp();
    EXPECT_FLOAT_EQ(b.gameObject().localScale.x, 0.8f);
    EXPECT_EQ(events().back(), settings::game().AppStore + "MENU_Snake_OpenLevelRetry_MENU_Snake");
}

TEST_F(SceneButtonTest, UnknownTargetStaysWithOneLogLine) {
    auto& b = engine().create("Broken").add<OpenLevel>();
    b.levelName = "GAME_Chess";
    eng::Log::take();
    b.onPointerUp();
    step();
    EXPECT_EQ(scene(), scene::MENU_Snake);
    EXPECT_EQ(eng::Log::take().size(), 1u);
}

TEST_F(SceneButtonTest, ExitIconDialogNoAndYes) {
    EXPECT_FALSE(active("exitMenu"));
    EXPECT_FLOAT_EQ(pressedScaleOf("ExitAppICON"), 0.3f);
    EXPECT_TRUE(active("exitMenu"));
    // This press also lets go, which is why the dialog is already closed on the next line.
    EXPECT_FLOAT_EQ(pressedScaleOf("ExitNo"), 0.85f);
    EXPECT_FALSE(active("exitMenu"));
    EXPECT_FALSE(eng::Application::quitRequested);
    // "No" has hidden the dialog, so it must be opened again before ExitGame can be reached.
    tap("ExitAppICON");
    tap("ExitGame");
    EXPECT_TRUE(eng::Application::quitRequested);
}

TEST_F(SceneButtonTest, CameraAspectFixesPortraitAndKeepsTheScreenAwake) {
    // All three values are moved away from the expected ones first, so the checks pass only if
    // opening the screen writes them.
    eng::Application::sleepTimeout = -2;
    engine().clock.timeScale = 0;
    eng::Camera::main()->aspect = 1;
    open(scene::Splash_HOME);
    step();
    EXPECT_EQ(eng::Camera::main()->aspect, 0.625f);
    EXPECT_EQ(eng::Application::sleepTimeout, eng::Application::kNeverSleep);
    EXPECT_EQ(engine().clock.timeScale, 1.f);
}

}  // namespace
