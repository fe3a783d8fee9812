#include "../core/Fields.h"
#include "../core/LazyTable.h"
#include "Sprite.h"

namespace eng {

namespace {
LazyTable<Sprite>& table() {
    static LazyTable<Sprite> t;
    return t;
}

std::shared_ptr<Sprite> blank(const std::string& name, float pixelsPerUnit) {
    auto s = std::make_shared<Sprite>();
    s->name = name;
    s->pixelsPerUnit = pixelsPerUnit;
    return s;
}
}  // namespace

SpritePtr Sprites::get(const std::string& name) { return table().get(name); }

SpritePtr Sprites::add(const std::string& name, Image image, float pixelsPerUnit) {
    auto s = blank(name, pixelsPerUnit);
    s->image = std::move(image);
    return table().define(name, s, nullptr);
}

void Sprites::define(const std::string& name, std::function<Image()> draw, float pixelsPerUnit) {
    table().define(name, blank(name, pixelsPerUnit), [draw = std::move(draw)](Sprite& s) { s.image = draw(); });
}

Json fieldValue(const std::shared_ptr<Sprite>& s) { return s ? Json(s->name) : Json(nullptr); }

bool Sprites::has(const std::string& name) { return table().has(name); }
void Sprites::warm() { table().warm(); }
void Sprites::stopWarming() { table().stopWarming(); }

}  // namespace eng
