// SPDX-License-Identifier: MIT
#include "BusyIndicator.h"
#include "../core/Engine.h"
#include "../core/Json.h"
#include "../render/Sprite.h"
#include "../render/UI.h"
#include "Outbox.h"
#include "Overlay.h"

namespace eng {

namespace {

// Keeps a running flag in the engine and shows it through an optional view. Starting and stopping
// both go through set(), which records a change in the Outbox before telling the view. The view is
// global to the process, so it is not tied to one engine state as the flag is.
std::unique_ptr<BusyIndicator::View> g_view;
// Whether the indicator runs; each world starts without it.
struct Busy {
    bool running = false;
};
bool& busy() { return Engine::get().own<Busy>().running; }

constexpr const char* kRoot = "__busy__";

class Spin : public Behaviour<Spin> {
    COMPONENT(Spin)
public:
    // One full turn per second of unscaled time.
    void update() override { gameObject().localRotation -= 360 * Engine::get().clock.unscaledDeltaTime; }
};

class BusyOverlay : public BusyIndicator::View {
public:
    void show(bool running) override {
        // Removing the old root serves both cases: hiding needs nothing more, and showing builds a
        // new ring.
        if (GameObject* old = Engine::get().find(kRoot)) Engine::get().destroy(old);
        if (!running) return;
        GameObject& root = overlay::canvas(kRoot, 1200);
        GameObject& ring = root.addChild("Ring");
        ring.size = {72, 72};
        auto& img = ring.add<UIImage>();
        img.sprite = Sprites::get("ui/highlight_ring");
        img.raycastTarget = false;
        ring.add<Spin>();
    }
};

void set(bool on) {
    // Repeats are dropped, so starts do not nest: one stop ends any number of them.
    if (busy() == on) return;
    busy() = on;
    Outbox::record({{"kind", "busyIndicator"}, {"running", on}});
    if (g_view) g_view->show(on);
}

}  // namespace

void BusyIndicator::use(std::unique_ptr<View> view) { g_view = std::move(view); }
void BusyIndicator::start() { set(true); }
void BusyIndicator::stop() { set(false); }
bool BusyIndicator::running() { return busy(); }

std::unique_ptr<BusyIndicator::View> makeBusyOverlay() { return std::make_unique<BusyOverlay>(); }

}  // namespace eng
