// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>
#include "settings/SceneNames.h"
#include "snakes/CameraShake.h"
#include "support/GameTest.h"

namespace snakes_test {
namespace {

// Shakes the main camera of the snakes scene and counts the frames it spends away from rest. Each
// test reads the rest position after one step and before the first Shake(), then movingFrames()
// steps until the camera is back exactly there. The count stops at 40, so a camera that never
// returns fails the expected 15.
class CameraShakeTest : public testing_support::GameTest {
protected:
    // Frames until the camera is back at `rest`, counting those it spends elsewhere.
    int movingFrames(eng::GameObject& cam, eng::Vec3 rest) {
        int moving = 0;
        for (int i = 0; i < 40; ++i) {
            step();
            if (cam.localPosition == rest) return moving;
            ++moving;
        }
        return moving;
    }
};

TEST_F(CameraShakeTest, FifteenMovingFramesThenRest) {
    open(scene::GAME_Snake);
    step();
    eng::GameObject& cam = obj("Main Camera");
    eng::Vec3 rest = cam.localPosition;
    comp<CameraShake>().Shake();
    EXPECT_EQ(movingFrames(cam, rest), 15);
    EXPECT_EQ(cam.localRotation, 0.f);
}

TEST_F(CameraShakeTest, ASecondShakeRestartsAndKeepsTheFirstRestPosition) {
    open(scene::GAME_Snake);
    step();
    eng::GameObject& cam = obj("Main Camera");
    eng::Vec3 rest = cam.localPosition;
    comp<CameraShake>().Shake();
    // Five frames in, the camera is off its rest; a second shake that took this position as its
    // rest would never bring it back.
    step(5);
    ASSERT_FALSE(cam.localPosition == rest);
    comp<CameraShake>().Shake();
    EXPECT_EQ(movingFrames(cam, rest), 15);
    EXPECT_TRUE(cam.localPosition == rest);
}

}  // namespace
}  // namespace snakes_test
