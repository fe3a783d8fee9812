// SPDX-License-Identifier: MIT
// World transforms are remembered between reads. Local values are plain fields, so every way a
// transform can change (a field written, a parent's field written, a new parent, a world place
// set) must show in the very next read, as if it were worked out again from the locals.
#include <cmath>
#include <functional>
#include <string>
#include <vector>
#include "EngineFixture.h"
#include "platform/core/GameObject.h"
#include "platform/input/TouchArea.h"

using namespace engine_test;
using eng::Engine;
using eng::GameObject;
using eng::Vec3;

namespace {

class Transforms : public EngineFixture {};

// The world transform from the locals alone, down the parents, remembering nothing.
struct Worked {
    Vec3 position, scale;
    float rotation;
};
Worked workedOut(const GameObject& o) {
    if (!o.parent()) return {o.localPosition, o.localScale, o.localRotation};
    const Worked p = workedOut(*o.parent());
    const Vec3 s{o.localPosition.x * p.scale.x, o.localPosition.y * p.scale.y, o.localPosition.z * p.scale.z};
    const float r = p.rotation * 3.14159265358979f / 180.f;
    const Vec3 turned{s.x * std::cos(r) - s.y * std::sin(r), s.x * std::sin(r) + s.y * std::cos(r), s.z};
    return {p.position + turned,
            {p.scale.x * o.localScale.x, p.scale.y * o.localScale.y, p.scale.z * o.localScale.z},
            p.rotation + o.localRotation};
}

void expectNear(Vec3 a, Vec3 b, const std::string& what) {
    EXPECT_NEAR(a.x, b.x, 1e-4f) << what;
    EXPECT_NEAR(a.y, b.y, 1e-4f) << what;
    EXPECT_NEAR(a.z, b.z, 1e-4f) << what;
}

TEST_F(Transforms, EveryChangeShowsInTheNextRead) {
    GameObject* root = nullptr;
    GameObject* mid = nullptr;
    GameObject* leaf = nullptr;
    GameObject* other = nullptr;
    eng::TouchArea* area = nullptr;
    openScene("T", [&] {
        root = &Engine::get().create("root");
        mid = &Engine::get().create("mid", root);
        leaf = &Engine::get().create("leaf", mid);
        other = &Engine::get().create("other");
        root->localPosition = {1, 2, 0};
        mid->localPosition = {0.5f, 0, 0};
        mid->localRotation = 10;
        leaf->localPosition = {1, 1, 0};
        other->localPosition = {-3, 0, 0};
        area = &leaf->add<eng::TouchArea>();
        area->size = {1, 0.5f};
        area->offset = {0.25f, 0};
    });

    const std::vector<std::pair<std::string, std::function<void()>>> changes = {
        {"the leaf's own field", [&] { leaf->localPosition.x = 2; }},
        {"a parent's rotation", [&] { mid->localRotation = 30; }},
        {"the root's scale",
         [&] {
             root->localScale = {2, 0.5f, 1};
         }},
        {"the root's place",
         [&] {
             root->localPosition = {1, -1, 0};
         }},
        {"one axis of the root's scale", [&] { root->localScale.y = -1; }},
        {"a new parent", [&] { mid->setParent(other); }},
        {"the other root rotated", [&] { other->localRotation = -45; }},
        {"a world place set",
         [&] {
             leaf->setPosition({3, 3, 0});
         }},
        {"back to a root of its own", [&] { mid->setParent(nullptr); }},
        {"the area's own size",
         [&] {
             area->size = {2, 2};
         }},
    };
    for (const auto& [what, change] : changes) {
        // Read everything first (inside a hold, as the overlap check does, and outside), so a
        // stale memory would be there to find.
        {
            const GameObject::TransformsHeld held;
            for (GameObject* o : {root, mid, leaf, other}) (void)o->position();
            (void)area->extent();
        }
        (void)leaf->lossyScale();
        change();
        for (GameObject* o : {root, mid, leaf, other}) {
            const Worked w = workedOut(*o);
            expectNear(o->position(), w.position, what + ": " + o->name + " position");
            expectNear(o->lossyScale(), w.scale, what + ": " + o->name + " scale");
            EXPECT_NEAR(o->rotation(), w.rotation, 1e-4f) << what << ": " << o->name;
        }
        const Worked w = workedOut(*leaf);
        const eng::TouchArea::Extent e = area->extent();
        EXPECT_NEAR(e.centre.x, w.position.x + area->offset.x * w.scale.x, 1e-4f) << what;
        EXPECT_NEAR(e.centre.y, w.position.y + area->offset.y * w.scale.y, 1e-4f) << what;
        EXPECT_NEAR(e.half.x, std::fabs(area->size.x * w.scale.x) / 2, 1e-4f) << what;
        EXPECT_NEAR(e.half.y, std::fabs(area->size.y * w.scale.y) / 2, 1e-4f) << what;
    }
}

}  // namespace
