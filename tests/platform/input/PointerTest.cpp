// SPDX-License-Identifier: MIT
// Buttons, sprite buttons and overlap events through the real input path.
#include "platform/core/EngineFixture.h"
#include "platform/input/Button.h"
#include "platform/input/Pointer.h"
#include "platform/input/TouchArea.h"
#include "platform/render/Camera.h"
#include "platform/render/UI.h"

using namespace engine_test;
using eng::Engine;
using eng::GameObject;

namespace {

// Stands in for a game's sprite button: the two scales differ, so localScale tells a press from a
// release, and acted counts the actions.
class Pressy : public eng::SpriteButton<Pressy> {
    COMPONENT(Pressy)
public:
    static constexpr eng::Vec3 kPressed = eng::uniformScale(0.95f), kReleased = eng::uniformScale(0.9f);
    int acted = 0;
    void act() { ++acted; }
};

// Counts each entering reported to its own object, whichever object came in.
class OverlapCounter : public eng::Behaviour<OverlapCounter> {
    COMPONENT(OverlapCounter)
public:
    int entered = 0;
    void onOverlapEnter(GameObject&) override { ++entered; }
};

// The sprite sits at (1, -3), clear of the origin, where the overlap tests bring their own areas
// together.
void scene() {
    auto& cam = Engine::get().create("Main Camera");
    cam.tag = "MainCamera";
    cam.add<eng::Camera>();
    auto& canvas = Engine::get().create("Canvas");
    canvas.add<eng::Canvas>();
    auto& b = Engine::get().create("Go", &canvas);
    b.size = {200, 80};
    b.add<eng::UIImage>();
    b.add<eng::Button>();
    auto& s = Engine::get().create("Sprite");
    s.localPosition = {1, -3, 0};
    s.add<eng::TouchArea>().size = {1, 1};
    s.add<Pressy>();
}

}  // namespace

class PointerInput : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        openScene("P", scene);
    }
    // Queues one change of the pointer at the object's centre and runs a frame so that it is
    // handled before returning. A click therefore takes two calls, down and then up.
    void press(GameObject& o, bool down) {
        engine().input.queuePointer(down, eng::Pointer::screenCentre(o));
        step();
    }
};

TEST_F(PointerInput, ButtonActsOnceOnAClickAndNotWhenNotInteractableOrDisabled) {
    auto& go = *engine().find("Go");
    auto* b = go.get<eng::Button>();
    int clicks = 0;
    b->addListener([&] { ++clicks; });
    press(go, true);
    EXPECT_EQ(clicks, 0);
    press(go, false);
    EXPECT_EQ(clicks, 1);
    b->interactable = false;
    press(go, true);
    press(go, false);
    // Made interactable again so that the next press is refused for being disabled and for nothing
    // else. The single count at the end covers both refusals.
    b->interactable = true;
    b->setEnabled(false);
    press(go, true);
    press(go, false);
    EXPECT_EQ(clicks, 1);
}

TEST_F(PointerInput, ReleaseAwayFromTheButtonDoesNotClick) {
    auto& go = *engine().find("Go");
    int clicks = 0;
    go.get<eng::Button>()->addListener([&] { ++clicks; });
    press(go, true);
    // The press began on the button, so only the place of the release can stop the click.
    engine().input.queuePointer(false, {5, 5});
    step();
    EXPECT_EQ(clicks, 0);
}

TEST_F(PointerInput, SpriteButtonScalesOnPressAndActsOnceOnRelease) {
    auto& s = *engine().find("Sprite");
    auto* p = s.get<Pressy>();
    press(s, true);
    EXPECT_FLOAT_EQ(s.localScale.x, 0.95f);
    EXPECT_EQ(p->acted, 0);
    press(s, false);
    // The released scale replaces the pressed one and is not multiplied into it, which would give
    // 0.95 * 0.9 = 0.855.
    EXPECT_FLOAT_EQ(s.localScale.x, 0.9f);
    EXPECT_EQ(p->acted, 1);
}

TEST_F(PointerInput, SwitchedOffTouchAreaTakesNoPress) {
    auto& s = *engine().find("Sprite");
    // Only the touch area goes off; the Pressy component stays enabled, so the missing area alone
    // must stop the press.
    s.get<eng::TouchArea>()->setEnabled(false);
    press(s, true);
    press(s, false);
    EXPECT_EQ(s.get<Pressy>()->acted, 0);
}

// Areas on a canvas are screen space and never meet world areas. Which side an area is on is
// remembered between frames, and must follow the area when it is moved under a canvas or when
// an ancestor becomes one.
TEST_F(PointerInput, AnAreaMovedOntoACanvasLeavesTheWorldsOverlaps) {
    auto area = [](eng::GameObject& o) -> eng::TouchArea& {
        auto& t = o.add<eng::TouchArea>();
        t.size = {1, 1};
        t.detectOverlaps = true;
        return t;
    };
    auto& a = Engine::get().create("a");
    auto& ta = area(a);
    auto* counter = &a.add<OverlapCounter>();
    auto& b = Engine::get().create("b");
    b.localPosition = {5, 0, 0};
    area(b);
    auto& holder = Engine::get().create("holder");
    // A frame with b still in the world, 5 units from a, lets its side be remembered before the
    // move that has to change it.
    step();
    EXPECT_FALSE(ta.onCanvas());

    b.setParent(engine().find("Canvas"));  // the fixture's screen canvas
    b.localPosition = {0, 0, 0};
    step(2);
    EXPECT_EQ(counter->entered, 0) << "b is on the canvas now";

    // b keeps its local position of zero, so under the holder it lands on a and counts as one
    // entering.
    b.setParent(&holder);
    step(2);
    EXPECT_EQ(counter->entered, 1) << "b is back in the world";

    // Moves b off a for a frame to end the overlap. Without this the pair would still be touching,
    // and an unchanged count would prove nothing about the canvas.
    b.localPosition = {5, 0, 0};
    step();
    // Added before b moves back, with no frame between, so the first frame with b at zero already
    // has a canvas above it.
    holder.add<eng::Canvas>();
    b.localPosition = {0, 0, 0};
    step(2);
    EXPECT_EQ(counter->entered, 1) << "b's parent became a canvas";
}

TEST_F(PointerInput, OverlapFiresOncePerEntering) {
    auto& a = Engine::get().create("a");
    auto& ta = a.add<eng::TouchArea>();
    ta.size = {1, 1};
    ta.detectOverlaps = true;
    auto* counter = &a.add<OverlapCounter>();
    auto& b = Engine::get().create("b");
    b.localPosition = {5, 0, 0};
    auto& tb = b.add<eng::TouchArea>();
    tb.shape = eng::TouchArea::Shape::Circle;
    tb.radius = 0.4f;
    tb.detectOverlaps = true;
    step();
    EXPECT_EQ(counter->entered, 0);
    // The circle's left edge is at 0.6 - 0.4 = 0.2, inside a's half width of 0.5. Three frames of
    // contact must still count once.
    b.localPosition = {0.6f, 0, 0};
    step(3);
    EXPECT_EQ(counter->entered, 1);
    b.localPosition = {5, 0, 0};
    // The frame spent apart is what makes the next contact a new entering; moving b straight from
    // 0.6 to 0 would leave the count at 1.
    step();
    b.localPosition = {0, 0, 0};
    step(2);
    EXPECT_EQ(counter->entered, 2);
}
