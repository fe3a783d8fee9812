// SPDX-License-Identifier: MIT
#include "frontend/FrontendTest.h"
#include "frontend/flow/Splash.h"
#include "layouts/FrontendScreens.h"
#include "settings/SceneNames.h"

using testing_support::FrontendTest;

namespace {

// Steps the loader that fills its bar and then opens the home screen, and shows that it counts
// frames whatever their length. SetUp registers the layout as "FillBar", which must happen before
// a test opens that name.
class SplashTest : public FrontendTest {
protected:
    void SetUp() override {
        FrontendTest::SetUp();
        engine().registerScene("FillBar", layouts::FillBarLoader);
    }
};

TEST_F(SplashTest, FillsOver120FramesThenOpensHomeOnTheNext) {
    open("FillBar");
    auto& bar = *comp<Splash>().loadbar;
    step(1);
    // The fill is (n + 1) / 120 after n frames: 2 / 120 here and full after 119.
    EXPECT_NEAR(bar.fillAmount, 2.f / 120, 1e-5f);
    step(118);
    EXPECT_NEAR(bar.fillAmount, 1.f, 1e-4f);
    EXPECT_EQ(scene(), "FillBar");
    step(1);
    EXPECT_EQ(scene(), scene::FillBarHome);
    EXPECT_NE(find("MENU_Ludo"), nullptr);  // "_HOME" is the home screen
}

TEST_F(SplashTest, CountsFramesNotSeconds) {
    open("FillBar");
    step(119, 1.f);  // long frames change nothing
    EXPECT_EQ(scene(), "FillBar");
    step(1, 0.001f);
    EXPECT_EQ(scene(), scene::FillBarHome);
}

}  // namespace
