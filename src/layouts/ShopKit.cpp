// SPDX-License-Identifier: MIT
#include "ShopKit.h"
#include "frontend/FrontendArt.h"

namespace layouts::shopkit {

// Thin wrappers over the kit builders that fix a shared look. The ones that build or adjust an
// object return a reference to it, so callers can chain a component or a setting. touchImage adds
// the touch area, decor takes picture raycasts away, and bigButton puts a caption on a touchImage.
// signedName writes the sign itself and then the absolute step, so "BoardSelect" gives
// "BoardSelect+1" for 1.
std::string signedName(const std::string& base, int step) {
    return base + (step > 0 ? "+" : "-") + std::to_string(step > 0 ? step : -step);
}

GameObject& touchImage(GameObject& parent, const std::string& name, const std::string& sprite, Vec3 pos,
                       eng::Vec2 size) {
    GameObject& o = kit::image(parent, name, sprite, pos, size);
    o.add<eng::TouchArea>();
    return o;
}

GameObject& decor(GameObject& o) {
    // An object without a UIImage comes back unchanged.
    if (auto* img = o.get<eng::UIImage>()) img->raycastTarget = false;
    return o;
}

eng::UIText& caption(GameObject& parent, const std::string& name, const std::string& text, Vec3 pos, int size,
                     eng::Color c) {
    // The box is 16 units taller than the font size: size 32 gets 48.
    auto& t = kit::text(parent, name, text, pos, {440, float(size) + 16}, size, c);
    t.bold = true;
    return t;
}

eng::UIText& starBadge(GameObject& parent) {
    GameObject& badge = decor(kit::image(parent, "StarBadge", frontend::sprite::kStarBadge, {192, 392, 0}, {144, 50}));
    auto& label = kit::text(badge, "starLabel", "0", {18, 2, 0}, {100, 44}, 28, art::Palette::gold);
    label.bold = true;
    return label;
}

GameObject& bigButton(GameObject& parent, const std::string& name, const std::string& sprite, Vec3 pos,
                      const std::string& label, float width) {
    GameObject& o = touchImage(parent, name, sprite, pos, {width, 80});
    caption(o, "Text", label, {0, 4, 0}, 32);
    return o;
}

}  // namespace layouts::shopkit
