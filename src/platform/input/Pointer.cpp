// SPDX-License-Identifier: MIT
#include "Pointer.h"
#include <algorithm>
#include <cmath>
#include <vector>
#include "../core/Engine.h"
#include "../render/Screen.h"
#include "../render/SpriteRenderer.h"
#include "../render/UI.h"
#include "Button.h"
#include "TouchArea.h"

namespace eng {

namespace {
// The press in progress; each world starts with none.
struct Press {
    uint64_t pressed = 0;
    bool releaseTaken = false;
};
Press& press() { return Engine::get().own<Press>(); }

GameObject* byId(uint64_t id) {
    if (!id) return nullptr;
    GameObject* found = nullptr;
    Engine::get().forEachObject([&](GameObject& o) {
        if (!found && o.id == id && !o.destroyed()) found = &o;
    });
    return found;
}

// A button that is not interactable still counts here; takesPress makes that distinction.
bool takesFinger(const GameObject& o) {
    auto* b = o.get<Button>();
    auto* t = o.get<TouchArea>();
    return (b && b->isActiveAndEnabled()) || (t && t->isActiveAndEnabled());
}

// An active touch area replaces the rectangle test. Otherwise size 100 at scale 0.5 reaches 25
// either side of the position, edges included; fabs keeps a mirrored object hittable.
bool uiContains(const GameObject& o, Vec2 canvasPoint) {
    if (auto* t = o.get<TouchArea>(); t && t->isActiveAndEnabled()) return t->contains(canvasPoint);
    Vec3 p = o.position(), s = o.lossyScale();
    float hw = std::fabs(o.size.x * s.x) / 2, hh = std::fabs(o.size.y * s.y) / 2;
    return std::fabs(canvasPoint.x - p.x) <= hw && std::fabs(canvasPoint.y - p.y) <= hh;
}

bool blocksFinger(const GameObject& o) {
    if (takesFinger(o)) return true;
    auto* img = o.get<UIImage>();
    if (img && img->isActiveAndEnabled() && img->raycastTarget) return true;
    auto* raw = o.get<RawImage>();
    return raw && raw->isActiveAndEnabled();
}
}  // namespace

namespace {
// Half the 40 x 40 px box a finger needs at the reference size.
constexpr float kReachPixels = 20;

float apart(Vec2 a, Vec2 b) { return (a.x - b.x) * (a.x - b.x) + (a.y - b.y) * (a.y - b.y); }  // squared

// Takes the press now: a button only while interactable; a bare touch area unless it is there
// only to meet others (a board's squares, which would otherwise be the nearest to a finger).
bool takesPress(const GameObject& o) {
    if (auto* b = o.get<Button>(); b && b->isActiveAndEnabled()) return b->interactable;
    auto* t = o.get<TouchArea>();
    return t && t->isActiveAndEnabled() && !t->detectOverlaps;
}

struct Hit {
    GameObject* object;
    int order;
};

// Topmost first: by sorting order, then the later in hierarchy order (drawn later, on top).
void topmostFirst(std::vector<Hit>& hits) {
    // Needs hits in hierarchy order. A(0), B(5), C(0) reverse to C, B, A, and the stable sort then
    // gives B, C, A.
    std::reverse(hits.begin(), hits.end());
    std::stable_sort(hits.begin(), hits.end(), [](const Hit& a, const Hit& b) { return a.order > b.order; });
}

struct Found {
    GameObject* target = nullptr;
    bool covered = false;  // something of the interface lies under the finger
};

Found find(Vec2 screen) {
    std::vector<Hit> ui, world;
    Vec2 canvasPoint = Screen::screenToCanvas(screen);
    Vec3 w3 = Screen::screenToWorld(screen);
    Vec2 worldPoint{w3.x, w3.y};
    const float reach = kReachPixels * Screen::canvasScale() / Screen::worldPixels();
    Engine::get().forEachObject([&](GameObject& o) {
        if (o.destroyed() || !o.activeInHierarchy()) return;
        if (Canvas* c = Canvas::of(o)) {
            if (blocksFinger(o) && uiContains(o, canvasPoint)) ui.push_back({&o, c->sortingOrder});
            return;
        }
        auto* t = o.get<TouchArea>();
        if (!t || !t->isActiveAndEnabled()) return;
        // What takes the press is reached anywhere in a finger's box around its middle too,
        // however small it is drawn (a token fanned out on a crowded square).
        const Vec2 mid = t->extent(true).centre;
        const bool near =
            takesPress(o) && std::fabs(mid.x - worldPoint.x) <= reach && std::fabs(mid.y - worldPoint.y) <= reach;
        if (!near && !t->drawnContains(worldPoint)) return;
        auto* r = o.get<SpriteRenderer>();
        world.push_back({&o, r ? r->sortingOrder : 0});
    });
    // Under the finger, what takes the press comes before what would not (a dimmed button, a
    // token not offered this turn lying over the one that is); a panel still stops the finger.
    if (!ui.empty()) {
        topmostFirst(ui);
        GameObject* idle = nullptr;
        for (const Hit& h : ui) {
            // The finger lands on the element; the nearest one that takes it (itself or a parent) acts.
            GameObject* a = h.object;
            while (a && !takesFinger(*a)) a = a->parent();
            if (!a) break;  // a panel
            if (takesPress(*a)) return {a, true};
            if (!idle) idle = a;
        }
        return {idle, true};
    }
    topmostFirst(world);
    // Of what takes the press, the nearest: on a crowded square every token keeps its own reach.
    GameObject* nearest = nullptr;
    float best = 0;
    for (const Hit& h : world) {
        if (!takesPress(*h.object)) continue;
        const float d = apart(h.object->get<TouchArea>()->extent(true).centre, worldPoint);
        if (!nearest || d < best) nearest = h.object, best = d;
    }
    if (nearest) return {nearest, false};
    return {world.empty() ? nullptr : world.front().object, false};
}
}  // namespace

GameObject* Pointer::hitTest(Vec2 screen) { return find(screen).target; }

Vec2 Pointer::screenCentre(const GameObject& o) {
    if (Canvas::of(o)) return Screen::canvasToScreen(o.position());
    Vec3 p = o.drawnPosition();
    if (auto* t = o.get<TouchArea>()) {
        // The offset scales with the object: 2 at scale 1.5 moves the point by 3.
        Vec3 s = o.drawnScale();
        p.x += t->offset.x * s.x;
        p.y += t->offset.y * s.y;
    }
    return Screen::worldToScreen(p);
}

namespace {
void sendAll(GameObject& o, void (Component::*hook)()) {
    // Copied first so that a hook adding components does not disturb the walk. Each one's state is
    // read just before its call, so an earlier hook can silence a later component.
    std::vector<Component*> cs;
    for (auto& c : o.components()) cs.push_back(c.get());
    for (Component* c : cs)
        if (c->isActiveAndEnabled()) (c->*hook)();
}
}  // namespace

void Pointer::dispatch(const Input& input) {
    press().releaseTaken = false;
    for (const PointerEvent& e : input.frameEvents()) {
        Found found = e.targetId ? Found{byId(e.targetId), false} : find(e.screen);
        GameObject* target = found.target;
        if (e.targetId && target && !takesFinger(*target)) target = nullptr;
        if (e.down) {
            press().pressed = target ? target->id : 0;
            if (target) sendAll(*target, &Component::onPointerDown);
        } else {
            GameObject* pressed = byId(press().pressed);
            press().pressed = 0;
            press().releaseTaken = pressed || target || found.covered;
            if (!pressed) continue;
            sendAll(*pressed, &Component::onPointerUp);
            if (target == pressed) sendAll(*pressed, &Component::onPointerClick);
        }
    }
}

bool Pointer::reaches(const GameObject& o) {
    const Found f = find(screenCentre(o));
    return takesFinger(o) ? f.target == &o : !f.target && !f.covered;
}

GameObject* Pointer::pressed() { return byId(press().pressed); }

bool Pointer::releaseTaken() { return press().releaseTaken; }

void Pointer::forget(const GameObject& o) {
    if (press().pressed == o.id) press().pressed = 0;
}

void Pointer::reset() {
    press().pressed = 0;
    press().releaseTaken = false;
}

}  // namespace eng
