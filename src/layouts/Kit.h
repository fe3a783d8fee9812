// SPDX-License-Identifier: MIT
#pragma once
// Small builders the scene layouts share: camera, canvas, sprites, images, texts, buttons.
// They only create objects and fill fields; what a screen holds stays in its own layout file.
#include <functional>
#include <string>
#include "platform/core/Engine.h"
#include "platform/input/Button.h"
#include "platform/input/TouchArea.h"
#include "platform/render/Camera.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/UI.h"

namespace kit {

using eng::Color;
using eng::GameObject;
using eng::Vec2;
using eng::Vec3;

// "Main Camera", tagged "MainCamera": the 10-unit-tall orthographic view at 5:8.
GameObject& camera(Color background = {0.07f, 0.09f, 0.16f, 1});
// A screen-space canvas (reference 540 × 864) named `name`.
GameObject& canvas(const std::string& name = "Canvas", int sortingOrder = 0);
// An empty object, placed.
GameObject& node(GameObject* parent, const std::string& name, Vec3 pos = {});
// A world sprite; `worldSize` > 0 scales the sprite to that width in world units.
GameObject& sprite(GameObject* parent, const std::string& name, const std::string& spriteName, Vec3 pos,
                   int sortingOrder = 0, float worldWidth = 0);
// A world sprite that takes the finger (a box the size of the sprite).
GameObject& touchSprite(GameObject* parent, const std::string& name, const std::string& spriteName, Vec3 pos,
                        int sortingOrder, float worldWidth);
// A world text label.
eng::TextMesh& label(GameObject* parent, const std::string& name, const std::string& text, Vec3 pos,
                     float characterSize = 0.3f, Color color = {1, 1, 1, 1}, int sortingOrder = 10);
// Interface image (no sprite: a solid rectangle of `color`).
GameObject& image(GameObject& parent, const std::string& name, const std::string& spriteName, Vec3 pos, Vec2 size,
                  Color color = {1, 1, 1, 1});
// Interface text.
eng::UIText& text(GameObject& parent, const std::string& name, const std::string& content, Vec3 pos, Vec2 size,
                  int fontSize = 32, Color color = {1, 1, 1, 1});
// Interface button with a picture, an optional label child, and its action.
GameObject& button(GameObject& parent, const std::string& name, const std::string& spriteName, Vec3 pos, Vec2 size,
                   const std::string& caption, std::function<void()> onClick, int fontSize = 30);
// A full-screen dimmer that blocks the finger, for panels.
GameObject& dimmer(GameObject& parent, const std::string& name, float alpha = 0.6f);

}  // namespace kit
