// SPDX-License-Identifier: MIT
#include "Overlay.h"
#include <algorithm>
#include "../core/Engine.h"
#include "../input/Button.h"
#include "../render/UI.h"

namespace eng::overlay {

namespace {
// Builds the overlays from a few plain widgets: a canvas root that outlives scene loads, then
// panels, labels and buttons as its children. Panels share one small white sprite, registered at
// first use and found by name afterwards, and get their look from the tint. A button is a blocking
// panel with a listener and a bold label.
SpritePtr white() {
    static const char* kName = "services/white";
    if (auto s = Sprites::get(kName)) return s;
    return Sprites::add(kName, Image(4, 4, 0xFFFFFFFFu));
}
}  // namespace

GameObject& canvas(const std::string& name, int sortingOrder) {
    GameObject& root = Engine::get().create(name);
    Engine::get().dontDestroyOnLoad(&root);
    root.add<Canvas>().sortingOrder = sortingOrder;
    return root;
}

GameObject& panel(GameObject& parent, const std::string& name, Vec3 pos, Vec2 size, Color color, bool blocks) {
    GameObject& o = parent.addChild(name);
    o.localPosition = pos;
    o.size = size;
    auto& img = o.add<UIImage>();
    img.sprite = white();
    img.color = color;
    img.raycastTarget = blocks;
    return o;
}

GameObject& label(GameObject& parent, const std::string& name, const std::string& text, Vec3 pos, Vec2 size,
                  int fontSize, Color color) {
    GameObject& o = parent.addChild(name);
    o.localPosition = pos;
    o.size = size;
    auto& t = o.add<UIText>();
    t.text = text;
    t.fontSize = fontSize;
    t.color = color;
    return o;
}

GameObject& button(GameObject& parent, const std::string& name, const std::string& text, Vec3 pos, Vec2 size,
                   Color color, std::function<void()> onClick) {
    GameObject& o = panel(parent, name, pos, size, color, true);
    o.add<Button>().addListener(std::move(onClick));
    // The type follows the button's height up to a cap: a height of 56 gives 25, one of 80 would
    // give 36 and gets 30.
    label(o, "Text", text, {0, 0, 0}, size, std::min(30, int(size.y * 0.45f)), kPaper).get<UIText>()->bold = true;
    return o;
}

void Expires::update() {
    seconds -= Engine::get().clock.unscaledDeltaTime;
    // seconds starts at 0, so whoever adds this must set it before the next update or the object
    // goes at once.
    if (seconds <= 0) Engine::get().destroy(&gameObject());
}

void OnDestroyed::onDestroy() {
    // fn is emptied before the call, so it runs once even if the callback leads back here.
    if (auto f = std::exchange(fn, nullptr)) f();
}

}  // namespace eng::overlay
