// SPDX-License-Identifier: MIT
#include "Kit.h"

namespace kit {

using eng::Engine;

// Wraps object creation and component set-up, so a layout gets a placed, filled-in object from one
// call. Apart from camera() and canvas(), the builders go through node() for parent and position:
// touchSprite() extends sprite(), while button() and dimmer() extend image(). Results come back by
// reference, so a caller can add components, change fields or use the object as a parent.
GameObject& camera(Color background) {
    GameObject& cam = Engine::get().create("Main Camera");
    cam.tag = "MainCamera";
    cam.localPosition = {0, 0, -10};
    auto& c = cam.add<eng::Camera>();
    c.backgroundColor = background;
    return cam;
}

GameObject& canvas(const std::string& name, int sortingOrder) {
    GameObject& o = Engine::get().create(name);
    o.size = {540, 864};
    o.add<eng::Canvas>().sortingOrder = sortingOrder;
    return o;
}

GameObject& node(GameObject* parent, const std::string& name, Vec3 pos) {
    GameObject& o = Engine::get().create(name, parent);
    o.localPosition = pos;
    return o;
}

GameObject& sprite(GameObject* parent, const std::string& name, const std::string& spriteName, Vec3 pos,
                   int sortingOrder, float worldWidth) {
    GameObject& o = node(parent, name, pos);
    auto& r = o.add<eng::SpriteRenderer>();
    r.sprite = eng::Sprites::get(spriteName);
    r.sortingOrder = sortingOrder;
    // Asking 6.25 of a sprite 2.5 wide gives s = 2.5 on both axes, which keeps its proportions. A
    // missing picture, a zero-wide one or worldWidth 0 leaves the scale as created and avoids a
    // division by zero.
    if (worldWidth > 0 && r.sprite && r.sprite->worldWidth() > 0) {
        float s = worldWidth / r.sprite->worldWidth();
        o.localScale = {s, s, 1};
    }
    // The unscaled picture size: localScale already carries the enlargement, so multiplying here
    // would count it twice.
    if (r.sprite) o.size = {r.sprite->worldWidth(), r.sprite->worldHeight()};
    return o;
}

GameObject& touchSprite(GameObject* parent, const std::string& name, const std::string& spriteName, Vec3 pos,
                        int sortingOrder, float worldWidth) {
    GameObject& o = sprite(parent, name, spriteName, pos, sortingOrder, worldWidth);
    auto& t = o.add<eng::TouchArea>();
    if (o.size.x == 0) {
        // No picture (yet): a box of the asked width.
        o.size = {worldWidth, worldWidth};
    }
    t.size = o.size;
    return o;
}

eng::TextMesh& label(GameObject* parent, const std::string& name, const std::string& text, Vec3 pos,
                     float characterSize, Color color, int sortingOrder) {
    GameObject& o = node(parent, name, pos);
    auto& t = o.add<eng::TextMesh>();
    t.text = text;
    t.characterSize = characterSize;
    t.color = color;
    t.sortingOrder = sortingOrder;
    return t;
}

GameObject& image(GameObject& parent, const std::string& name, const std::string& spriteName, Vec3 pos, Vec2 size,
                  Color color) {
    GameObject& o = node(&parent, name, pos);
    o.size = size;
    auto& img = o.add<eng::UIImage>();
    if (!spriteName.empty()) img.sprite = eng::Sprites::get(spriteName);
    img.color = color;
    return o;
}

eng::UIText& text(GameObject& parent, const std::string& name, const std::string& content, Vec3 pos, Vec2 size,
                  int fontSize, Color color) {
    GameObject& o = node(&parent, name, pos);
    o.size = size;
    auto& t = o.add<eng::UIText>();
    t.text = content;
    t.fontSize = fontSize;
    t.color = color;
    return t;
}

GameObject& button(GameObject& parent, const std::string& name, const std::string& spriteName, Vec3 pos, Vec2 size,
                   const std::string& caption, std::function<void()> onClick, int fontSize) {
    GameObject& o = image(parent, name, spriteName, pos, size);
    auto& b = o.add<eng::Button>();
    // An empty action adds no listener, which lets optionButton() pass {} and attach its own
    // afterwards.
    if (onClick) b.addListener(std::move(onClick));
    // An empty caption makes no "Text" child, so callers that want another style add their own
    // under that name.
    if (!caption.empty()) {
        auto& t = text(o, "Text", caption, {0, 4, 0}, size, fontSize);
        t.bold = true;
        t.gameObject().get<eng::UIText>()->shadow = true;
    }
    return o;
}

// The empty sprite name leaves a plain black rectangle. At three times the canvas, 1620 by 2592,
// it still covers the edges when the view shows more than the 540 by 864 reference.
GameObject& dimmer(GameObject& parent, const std::string& name, float alpha) {
    return image(parent, name, "", {0, 0, 0}, {540 * 3, 864 * 3}, {0, 0, 0, alpha});
}

}  // namespace kit
