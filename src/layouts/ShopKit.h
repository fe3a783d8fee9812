// SPDX-License-Identifier: MIT
#pragma once
// Builders the setup pages and the shop share: touch pictures, captions, the star badge, big
// buttons and round arrows, all on a canvas.
#include <string>
#include "Kit.h"
#include "frontend/SetupArt.h"
#include "platform/art/Palette.h"

namespace layouts::shopkit {

using eng::GameObject;
using eng::Vec3;

// An arrow button's name: the base, the step's sign and its size ("BoardSelect-1").
std::string signedName(const std::string& base, int step);
// An interface picture that takes the finger.
GameObject& touchImage(GameObject& parent, const std::string& name, const std::string& sprite, Vec3 pos,
                       eng::Vec2 size);
// A picture the finger goes through.
GameObject& decor(GameObject& o);
eng::UIText& caption(GameObject& parent, const std::string& name, const std::string& text, Vec3 pos, int size,
                     eng::Color c = art::Palette::white);
// The star balance badge at the top right; returns its label.
eng::UIText& starBadge(GameObject& parent);
GameObject& bigButton(GameObject& parent, const std::string& name, const std::string& sprite, Vec3 pos,
                      const std::string& label, float width = 240);

// A round arrow pointing the way of `step`, carrying the button `T`.
template <class T>
T& arrow(GameObject& parent, const std::string& name, int step, Vec3 pos, float size) {
    namespace pic = frontend::setupSprite;
    GameObject& o = touchImage(parent, name, step > 0 ? pic::kArrowRight : pic::kArrowLeft, pos, {size, size});
    return o.add<T>();
}

}  // namespace layouts::shopkit
