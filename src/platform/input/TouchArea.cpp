// SPDX-License-Identifier: MIT
#include "TouchArea.h"
#include <algorithm>
#include <cmath>
#include <cstring>
#include "../core/Engine.h"
#include "../core/GameObject.h"
#include "../render/Renderer.h"
#include "../render/UI.h"
#include "Focus.h"
#include "Overlaps.h"
#include "Pointer.h"

namespace eng {

TouchArea::Extent TouchArea::extent(bool drawn) const {
    const GameObject& o = gameObject();
    const GameObject::World* w = drawn ? nullptr : &o.world();
    const Shaped shaped{size, offset, o.size, radius, shape};
    static_assert(sizeof(Shaped) == 7 * sizeof(float) + sizeof(Shape));
    // The drawn extent has no world stamp, so it neither reads nor replaces the remembered one.
    if (w && w->stamp == measured_.stamp && std::memcmp(&shaped, &measured_.shaped, sizeof shaped) == 0)
        return measured_.extent;
    const Vec3 p = w ? w->position : o.drawnPosition(), s = w ? w->scale : o.drawnScale();
    Vec2 box = (size.x == 0 && size.y == 0) ? o.size : size;
    Extent e;
    e.centre = {p.x + offset.x * s.x, p.y + offset.y * s.y};
    // A mirrored object has a negative scale: size 2 at scale -1.5 still gives half size 1.5.
    e.half = {std::fabs(box.x * s.x) / 2, std::fabs(box.y * s.y) / 2};
    // A circle stays round under uneven scale by taking the larger axis: radius 0.5 at scale (2,
    // -3) becomes 1.5.
    e.radius = radius * std::max(std::fabs(s.x), std::fabs(s.y));
    e.circle = shape == Shape::Circle;
    if (w) measured_ = {w->stamp, shaped, e};
    return e;
}

namespace {
// The edge counts as inside here, whereas overlap() is strict, so areas that merely touch do not
// overlap.
bool inside(const TouchArea::Extent& e, Vec2 point) {
    float dx = point.x - e.centre.x, dy = point.y - e.centre.y;
    if (e.circle) return dx * dx + dy * dy <= e.radius * e.radius;
    return std::fabs(dx) <= e.half.x && std::fabs(dy) <= e.half.y;
}
}  // namespace

bool TouchArea::contains(Vec2 point) const { return inside(extent(), point); }
bool TouchArea::drawnContains(Vec2 point) const { return inside(extent(true), point); }

bool TouchArea::overlap(const Extent& ea, const Extent& eb) {
    Extent a = ea, b = eb;
    float dx = std::fabs(a.centre.x - b.centre.x), dy = std::fabs(a.centre.y - b.centre.y);
    if (a.circle && b.circle) return dx * dx + dy * dy < (a.radius + b.radius) * (a.radius + b.radius);
    if (a.circle) std::swap(a, b);
    if (b.circle) {  // box a against circle b: nearest point of the box to the centre
        // With half size 1 and the centre 1.5 across and 0.5 up, nx is 0.5 and ny 0, so a radius
        // above 0.5 overlaps.
        float nx = std::max(0.f, dx - a.half.x), ny = std::max(0.f, dy - a.half.y);
        return nx * nx + ny * ny < b.radius * b.radius;
    }
    return dx < a.half.x + b.half.x && dy < a.half.y + b.half.y;
}

namespace {
// Input takes its turns in the frame wherever touch areas exist, which is every program that
// links this file: the pointer right after the input is handed over, overlaps after the late
// per-frame steps.
const bool kPhasesRegistered = [] {
    FrameHooks& h = Engine::hooks();
    // The keys become presses of the focused object before the pointer hands presses out.
    h.input.push_back([](const Input& in) {
        Focus::update(Engine::get().input);
        Pointer::dispatch(in);
    });
    h.afterLateUpdate.push_back([] {
        Overlaps::check();
        Focus::endOfFrame();
    });
    h.sceneSwitched.push_back([] {
        Pointer::reset();
        Focus::sceneSwitched();
    });
    h.worldReset.push_back([] {
        Pointer::reset();
        Overlaps::reset();
        Focus::reset();
    });
    Renderer::addOverlay(Focus::drawRing);
    h.removed.push_back([](const GameObject& o) { Pointer::forget(o); });
    return true;
}();

std::vector<TouchArea*>& liveAreas() {
    static std::vector<TouchArea*> v;
    return v;
}
uint64_t liveAreaChanges = 0;
}  // namespace

const std::vector<TouchArea*>& TouchArea::live() { return liveAreas(); }
uint64_t TouchArea::liveChanges() { return liveAreaChanges; }
void TouchArea::onEnable() {
    ++liveAreaChanges;
    static uint64_t serials = 0;
    // Serials start at 1, so 0 marks an area never switched on.
    seen = {++serials, 0, {}};  // a fresh start for the overlap check, clones included
    liveAreas().push_back(this);
}
void TouchArea::onDisable() {
    ++liveAreaChanges;
    std::erase(liveAreas(), this);
}

bool TouchArea::onCanvas() const {
    // The initial all-ones value makes the first call look the canvas up.
    if (canvasCheckedAt_ != GameObject::hierarchyChanges()) {
        onCanvas_ = Canvas::of(gameObject()) != nullptr;
        canvasCheckedAt_ = GameObject::hierarchyChanges();
    }
    return onCanvas_;
}

}  // namespace eng
