#include "Pointer.h"
#include <cmath>
#include "../core/Engine.h"
#include "../render/Screen.h"
#include "../render/SpriteRenderer.h"
#include "../render/UI.h"
#include "Button.h"
#include "TouchArea.h"

namespace eng {

namespace {
uint64_t g_pressed = 0;

GameObject* byId(uint64_t id) {
    if (!id) return nullptr;
    GameObject* found = nullptr;
    Engine::get().forEachObject([&](GameObject& o) {
        if (!found && o.id == id && !o.destroyed()) found = &o;
    });
    return found;
}

bool takesFinger(const GameObject& o) {
    auto* b = o.get<Button>();
    auto* t = o.get<TouchArea>();
    return (b && b->isActiveAndEnabled()) || (t && t->isActiveAndEnabled());
}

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

GameObject* Pointer::hitTest(Vec2 screen) {
    GameObject* ui = nullptr;
    int uiOrder = INT32_MIN;
    GameObject* world = nullptr;
    int worldOrder = INT32_MIN;
    Vec2 canvasPoint = Screen::screenToCanvas(screen);
    Vec3 w3 = Screen::screenToWorld(screen);
    Vec2 worldPoint{w3.x, w3.y};
    Engine::get().forEachObject([&](GameObject& o) {
        if (o.destroyed() || !o.activeInHierarchy()) return;
        if (Canvas* c = Canvas::of(o)) {
            if (blocksFinger(o) && uiContains(o, canvasPoint) && c->sortingOrder >= uiOrder) {
                ui = &o;
                uiOrder = c->sortingOrder;
            }
            return;
        }
        auto* t = o.get<TouchArea>();
        if (!t || !t->isActiveAndEnabled() || !t->contains(worldPoint)) return;
        auto* r = o.get<SpriteRenderer>();
        int order = r ? r->sortingOrder : 0;
        if (order >= worldOrder) {
            world = &o;
            worldOrder = order;
        }
    });
    if (ui) {
        // The finger lands on the element; the nearest one that takes it (itself or a parent) acts.
        for (GameObject* a = ui; a; a = a->parent())
            if (takesFinger(*a)) return a;
        return nullptr;  // blocked by a panel
    }
    return world;
}

Vec2 Pointer::screenCentre(const GameObject& o) {
    if (Canvas::of(o)) return Screen::canvasToScreen(o.position());
    Vec3 p = o.position();
    if (auto* t = o.get<TouchArea>()) {
        Vec3 s = o.lossyScale();
        p.x += t->offset.x * s.x;
        p.y += t->offset.y * s.y;
    }
    return Screen::worldToScreen(p);
}

namespace {
void sendAll(GameObject& o, void (Component::*hook)()) {
    std::vector<Component*> cs;
    for (auto& c : o.components()) cs.push_back(c.get());
    for (Component* c : cs)
        if (c->isActiveAndEnabled()) (c->*hook)();
}
}  // namespace

void Pointer::dispatch(const Input& input) {
    for (const PointerEvent& e : input.frameEvents()) {
        GameObject* target = e.targetId ? byId(e.targetId) : hitTest(e.screen);
        if (e.targetId && target && !takesFinger(*target)) target = nullptr;
        if (e.down) {
            g_pressed = target ? target->id : 0;
            if (target) sendAll(*target, &Component::onPointerDown);
        } else {
            GameObject* pressed = byId(g_pressed);
            g_pressed = 0;
            if (!pressed) continue;
            sendAll(*pressed, &Component::onPointerUp);
            if (target == pressed) sendAll(*pressed, &Component::onPointerClick);
        }
    }
}

GameObject* Pointer::pressed() { return byId(g_pressed); }

void Pointer::forget(const GameObject& o) {
    if (g_pressed == o.id) g_pressed = 0;
}

void Pointer::reset() { g_pressed = 0; }

}  // namespace eng
