#include "TouchArea.h"
#include <algorithm>
#include <cmath>
#include "../core/GameObject.h"

namespace eng {

namespace {
struct Extent {
    Vec2 centre;
    Vec2 half;
    float radius;
    bool circle;
};

Extent extentOf(const TouchArea& t, bool drawn = false) {
    const GameObject& o = t.gameObject();
    Vec3 p = drawn ? o.drawnPosition() : o.position(), s = drawn ? o.drawnScale() : o.lossyScale();
    Vec2 size = (t.size.x == 0 && t.size.y == 0) ? o.size : t.size;
    Extent e;
    e.centre = {p.x + t.offset.x * s.x, p.y + t.offset.y * s.y};
    e.half = {std::fabs(size.x * s.x) / 2, std::fabs(size.y * s.y) / 2};
    e.radius = t.radius * std::max(std::fabs(s.x), std::fabs(s.y));
    e.circle = t.shape == TouchArea::Shape::Circle;
    return e;
}

bool inside(const Extent& e, Vec2 point) {
    float dx = point.x - e.centre.x, dy = point.y - e.centre.y;
    if (e.circle) return dx * dx + dy * dy <= e.radius * e.radius;
    return std::fabs(dx) <= e.half.x && std::fabs(dy) <= e.half.y;
}
}  // namespace

bool TouchArea::contains(Vec2 point) const { return inside(extentOf(*this), point); }
bool TouchArea::drawnContains(Vec2 point) const { return inside(extentOf(*this, true), point); }

bool TouchArea::overlaps(const TouchArea& other) const {
    Extent a = extentOf(*this), b = extentOf(other);
    float dx = std::fabs(a.centre.x - b.centre.x), dy = std::fabs(a.centre.y - b.centre.y);
    if (a.circle && b.circle) return dx * dx + dy * dy < (a.radius + b.radius) * (a.radius + b.radius);
    if (a.circle) std::swap(a, b);
    if (b.circle) {  // box a against circle b: nearest point of the box to the centre
        float nx = std::max(0.f, dx - a.half.x), ny = std::max(0.f, dy - a.half.y);
        return nx * nx + ny * ny < b.radius * b.radius;
    }
    return dx < a.half.x + b.half.x && dy < a.half.y + b.half.y;
}

namespace {
std::vector<TouchArea*>& liveAreas() {
    static std::vector<TouchArea*> v;
    return v;
}
}  // namespace

const std::vector<TouchArea*>& TouchArea::live() { return liveAreas(); }
void TouchArea::onEnable() { liveAreas().push_back(this); }
void TouchArea::onDisable() { std::erase(liveAreas(), this); }

}  // namespace eng
