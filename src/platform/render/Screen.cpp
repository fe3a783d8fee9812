// SPDX-License-Identifier: MIT
#include "Screen.h"
#include "../core/GameObject.h"
#include "Camera.h"
#include "Reference.h"

namespace eng {

namespace {
// Converts between window pixels, world units and canvas units around the centre of one viewport.
// The world pair shares worldPixels() and the main camera's position, the canvas pair shares
// canvasScale(), so within each pair one direction undoes the other for x and y. Window y grows
// downwards and the others upwards, hence the sign change on y.
constexpr float kAspect = reference::kAspect;
constexpr float kReferenceHeight = reference::kHeight;
}  // namespace

Rect Screen::viewport() {
    float w = float(width), h = float(height);
    float aspect = kAspect;
    if (Camera* c = Camera::main()) aspect = c->aspect > 0 ? c->aspect : kAspect;
    // Too wide a window gets side bars: 1000 x 800 at aspect 0.625 gives width 500 at x 250.
    if (w / h > aspect) {
        float vw = h * aspect;
        return {(w - vw) / 2, 0, vw, h};
    }
    float vh = w / aspect;
    return {0, (h - vh) / 2, w, vh};
}

float Screen::worldPixels() {
    float ortho = 5;
    if (Camera* c = Camera::main()) ortho = c->orthographicSize;
    // The orthographic size is half the visible height: 5 in an 800-pixel viewport gives 80.
    return viewport().h / (2 * ortho);
}

Vec2 Screen::worldToScreen(Vec3 world) {
    Rect v = viewport();
    Vec3 cam{};
    if (Camera* c = Camera::main()) cam = c->gameObject().position();
    float k = worldPixels();
    return {v.x + v.w / 2 + (world.x - cam.x) * k, v.y + v.h / 2 - (world.y - cam.y) * k};
}

Vec3 Screen::screenToWorld(Vec2 s) {
    Rect v = viewport();
    Vec3 cam{};
    if (Camera* c = Camera::main()) cam = c->gameObject().position();
    float k = worldPixels();
    return {cam.x + (s.x - v.x - v.w / 2) / k, cam.y - (s.y - v.y - v.h / 2) / k, 0};
}

float Screen::canvasScale() { return viewport().h / kReferenceHeight; }

Vec2 Screen::canvasToScreen(Vec3 c) {
    Rect v = viewport();
    float k = canvasScale();
    return {v.x + v.w / 2 + c.x * k, v.y + v.h / 2 - c.y * k};
}

Vec2 Screen::screenToCanvas(Vec2 s) {
    Rect v = viewport();
    float k = canvasScale();
    return {(s.x - v.x - v.w / 2) / k, -(s.y - v.y - v.h / 2) / k};
}

}  // namespace eng
