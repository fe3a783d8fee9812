// SPDX-License-Identifier: MIT
#include "Toast.h"
#include <algorithm>
#include "../core/Engine.h"
#include "../core/Json.h"
#include "../render/Renderer.h"
#include "../render/Screen.h"
#include "Outbox.h"

namespace eng {

namespace {

// Holds one message per world with an end time on the engine's unscaled clock, and paints it
// through a replaceable view. show() records the request and overwrites the message; current()
// works out the time left from the clock. The renderer's overlay callback asks current() and
// passes the result to the view, if there is one. An expired message is not cleared, only no
// longer reported.
std::unique_ptr<Toast::View> g_view;
// The message up now; each world starts with none.
struct Message {
    std::string text;
    // Below zero, so a fresh message counts as expired even while the clock reads 0.
    double until = -1;  // unscaled time the message goes
};
Message& shown() { return Engine::get().own<Message>(); }

class ToastOverlay : public Toast::View {
public:
    // Fades out in its last quarter second.
    void draw(RenderDevice& d, const Toast::Shown& shown) override {
        const float k = Screen::canvasScale();
        // Opaque until 0.25 s remain, then linear: 0.1 s left gives 0.4.
        const float alpha = std::min(1.f, shown.remaining / 0.25f);
        const TextTexture& t = d.text(shown.text, std::max(10, int(24 * k)), false, {1, 1, 1, 1});
        const Vec2 c = Screen::canvasToScreen({0, -300, 0});
        const float w = t.width + 48 * k, h = t.height + 24 * k;
        d.fillRect({c.x - w / 2, c.y - h / 2, w, h}, {0.13f, 0.13f, 0.18f, 0.9f * alpha});
        if (t.texture)
            d.drawTexture(t.texture, {c.x - t.width / 2.f, c.y - t.height / 2.f, float(t.width), float(t.height)},
                          DrawStyle{.tint = {1, 1, 1, alpha}});
    }
};

}  // namespace

void Toast::use(std::unique_ptr<View> view) {
    // The static initialiser runs once, so changing views does not stack a second overlay. The
    // callback reads g_view when it draws, so a later view, or null, takes effect.
    static const bool hooked = [] {
        Renderer::addOverlay([](RenderDevice& d) {
            if (!g_view) return;
            if (auto shown = current()) g_view->draw(d, *shown);
        });
        return true;
    }();
    (void)hooked;
    g_view = std::move(view);
}

void Toast::show(const std::string& text) {
    Outbox::record({{"kind", "toast"}, {"text", text}});
    shown().text = text;
    // A second message restarts the full duration; messages do not queue.
    shown().until = Engine::get().clock.unscaledTime + kSeconds;
}

std::optional<Toast::Shown> Toast::current() {
    const double left = shown().until - Engine::get().clock.unscaledTime;
    if (left <= 0) return std::nullopt;
    return Shown{shown().text, float(left)};
}

std::unique_ptr<Toast::View> makeToastOverlay() { return std::make_unique<ToastOverlay>(); }

}  // namespace eng
