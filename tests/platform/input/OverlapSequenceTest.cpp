// SPDX-License-Identifier: MIT
// The overlap broad phase against the rule it stands for: every pair tested every frame. Both
// run the same seeded worlds, and every entering event (frame, receiver, other) must match.
#include <array>
#include <random>
#include <string>
#include <vector>
#include "ludo/LudoTest.h"
#include "platform/core/EngineFixture.h"
#include "platform/input/Overlaps.h"
#include "platform/input/TouchArea.h"

namespace {

using eng::Engine;
using eng::GameObject;

std::vector<std::string>& entries() {
    static std::vector<std::string> e;
    return e;
}

// Writes down every entering it hears, with the frame it came in.
class EnterLog : public eng::Behaviour<EnterLog> {
    COMPONENT(EnterLog)
public:
    void onOverlapEnter(GameObject& other) override {
        entries().push_back(std::to_string(Engine::get().clock.frameCount) + " " + eng::pathOf(&gameObject()) + " < " +
                            eng::pathOf(&other));
    }
};

void listenToEveryArea() {
    std::vector<GameObject*> objects;
    for (eng::TouchArea* t : eng::TouchArea::live())
        if (t->detectOverlaps) objects.push_back(&t->gameObject());
    for (GameObject* o : objects)
        if (!o->get<EnterLog>()) o->add<EnterLog>();
}

struct Played {
    std::vector<std::string> entered, events;
    std::array<std::string, 16> squares;
};

// A seeded four-player match, dice drawn by the game, played through the screen's buttons:
// the token furthest along among those offered moves.
class LudoOverlaps : public ludo_test::LudoTest {
protected:
    void TearDown() override {
        eng::Overlaps::testEveryPair = false;
        LudoTest::TearDown();
    }

    Played play(bool everyPair) {
        eng::Overlaps::testEveryPair = everyPair;
        entries().clear();
        openMatch(4);
        listenToEveryArea();
        for (int turn = 0; turn < 4000 && !gm().UIGameOver->activeSelf(); ++turn) {
            if (!diceWaits()) continue;
            const int c = ludo::colourOfTurn(gm().playTurn);
            playFarthestOffered(c);
        }
        EXPECT_TRUE(gm().UIGameOver->activeSelf());
        Played r{entries(), events(), {}};
        for (int k = 0; k < 16; ++k) r.squares[size_t(k)] = col(k);
        return r;
    }
};

TEST_F(LudoOverlaps, AWholeMatchEntersTheSameSquaresInTheSameFramesAndOrder) {
    const Played reference = play(true);
    TearDown();
    SetUp();
    const Played fast = play(false);
    // A match walks every token over dozens of squares.
    ASSERT_GT(reference.entered.size(), 500u);
    EXPECT_EQ(fast.entered, reference.entered);
    EXPECT_EQ(fast.events, reference.events);
    EXPECT_EQ(fast.squares, reference.squares);
}

// Many areas of every shape, size and depth wandering at random, some switched off and on,
// two on one object, some still, some sized by their object's rect: the broad phase's sweep,
// its carried pairs, the extents it keeps for areas that did not move (moved only through a
// parent or grandparent, a rect or an offset changed) and its comings and goings against the
// plain rule.
class CrowdOverlaps : public engine_test::EngineFixture {
protected:
    void TearDown() override {
        eng::Overlaps::testEveryPair = false;
        EngineFixture::TearDown();
    }

    std::vector<std::string> run(bool everyPair) {
        TearDown();
        SetUp();
        eng::Overlaps::testEveryPair = everyPair;
        entries().clear();
        std::mt19937 rng(7);
        auto uni = [&](float lo, float hi) { return std::uniform_real_distribution<float>(lo, hi)(rng); };
        std::vector<GameObject*> objects;
        GameObject *group = nullptr, *outer = nullptr;
        openScene("Crowd", [&] {
            outer = &Engine::get().create("outer");
            group = &Engine::get().create("group", outer);
            group->localScale = {0.5f, 2, 1};
            for (int i = 0; i < 120; ++i) {
                GameObject& o = Engine::get().create("o" + std::to_string(i), i % 5 == 0 ? group : nullptr);
                o.localPosition = {uni(-6, 6), uni(-6, 6), 0};
                for (int a = 0; a < (i % 7 == 0 ? 2 : 1); ++a) {
                    auto& t = o.add<eng::TouchArea>();
                    t.shape = (i + a) % 2 ? eng::TouchArea::Shape::Circle : eng::TouchArea::Shape::Box;
                    t.size = {uni(0.1f, 1.5f), uni(0.1f, 1.5f)};
                    t.radius = uni(0.05f, 0.8f);
                    t.offset = {a * 0.4f, 0};
                    if (i % 9 == 4) t.size = {};  // the object's rect
                    o.size = {uni(0.1f, 1.5f), uni(0.1f, 1.5f)};
                    t.detectOverlaps = i % 11 != 3;
                }
                o.add<EnterLog>();
                objects.push_back(&o);
            }
        });
        for (int f = 0; f < 150; ++f) {
            const int moving = f % 30 < 10 ? 3 : 60;  // few movers, then a crowd
            for (int m = 0; m < moving; ++m) {
                GameObject& o = *objects[size_t(rng() % objects.size())];
                o.localPosition = o.localPosition + eng::Vec3{uni(-0.4f, 0.4f), uni(-0.4f, 0.4f), 0};
            }
            if (f % 7 == 0) {
                auto& t = *objects[size_t(rng() % objects.size())]->get<eng::TouchArea>();
                t.setEnabled(!t.enabled());
            }
            if (f % 13 == 0) objects[size_t(rng() % objects.size())]->get<eng::TouchArea>()->radius *= 1.5f;
            if (f % 11 == 0) {  // stops or starts watching, not switched off
                auto& t = *objects[size_t(rng() % objects.size())]->get<eng::TouchArea>();
                t.detectOverlaps = !t.detectOverlaps;
            }
            if (f % 17 == 0) group->localPosition.x += 0.3f;  // its children move with it
            if (f % 23 == 0) group->localRotation += 15;
            if (f % 29 == 0) outer->localScale.x *= 1.2f;  // and with their grandparent
            if (f % 19 == 0) objects[size_t(rng() % objects.size())]->size.x *= 1.6f;
            if (f % 31 == 0) objects[size_t(rng() % objects.size())]->get<eng::TouchArea>()->offset.y += 0.5f;
            step();
        }
        return entries();
    }
};

TEST_F(CrowdOverlaps, EnterExactlyAsEveryPairTestedEveryFrame) {
    const auto reference = run(true);
    const auto fast = run(false);
    ASSERT_GT(reference.size(), 300u);
    EXPECT_EQ(fast, reference);
}

}  // namespace
