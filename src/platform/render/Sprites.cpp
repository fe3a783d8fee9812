#include <map>
#include "Sprite.h"

namespace eng {

namespace {
std::map<std::string, SpritePtr>& table() {
    static std::map<std::string, SpritePtr> t;
    return t;
}
}  // namespace

SpritePtr Sprites::get(const std::string& name) {
    auto it = table().find(name);
    return it == table().end() ? nullptr : it->second;
}

SpritePtr Sprites::add(const std::string& name, Image image, float pixelsPerUnit) {
    auto s = std::make_shared<Sprite>();
    s->name = name;
    s->image = std::move(image);
    s->pixelsPerUnit = pixelsPerUnit;
    table()[name] = s;
    return s;
}

bool Sprites::has(const std::string& name) { return table().count(name) > 0; }

}  // namespace eng
