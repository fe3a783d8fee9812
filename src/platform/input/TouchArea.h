// SPDX-License-Identifier: MIT
#pragma once
// A 2D area of an object that takes the finger (press, release) and reports overlaps with
// other areas. In the world it is measured in world units, below a canvas in reference pixels.
#include <vector>
#include "../core/Component.h"

namespace eng {

class TouchArea : public Behaviour<TouchArea> {
    COMPONENT(TouchArea)
public:
    enum class Shape { Box, Circle };
    Shape shape = Shape::Box;
    Vec2 size{0, 0};  // box size; zero takes the object's rect size
    float radius = 0.5f;
    Vec2 offset{0, 0};
    bool detectOverlaps = false;  // take part in overlap events
    FIELDS(size, radius, offset, detectOverlaps)

    // World-space (or canvas-space) extent, scaled by the object's scale.
    struct Extent {
        Vec2 centre;
        Vec2 half;  // box half size
        float radius;
        bool circle;
        bool operator==(const Extent& o) const {
            return centre.x == o.centre.x && centre.y == o.centre.y && half.x == o.half.x && half.y == o.half.y &&
                   radius == o.radius && circle == o.circle;
        }
    };
    // drawn: at the object's drawn place and size instead of its own.
    Extent extent(bool drawn = false) const;
    static bool overlap(const Extent& a, const Extent& b);
    bool contains(Vec2 point) const;
    bool overlaps(const TouchArea& other) const { return overlap(extent(), other.extent()); }
    // The same at the object's drawn place and size: where the finger finds it.
    bool drawnContains(Vec2 point) const;

    // On a canvas (screen space) rather than in the world. Asked for every area every frame by
    // the overlap check: the walk up the parents is redone only after the hierarchy changed.
    bool onCanvas() const;

    // The areas switched on now, in the order they came on: overlap checks skip the search.
    static const std::vector<TouchArea*>& live();
    static uint64_t liveChanges();  // grows whenever an area comes on or goes off
    void onEnable() override;
    void onDisable() override;

    // The overlap check's memory of this area, not a setting: which switch-on it is, the
    // check that last listed it and its extent then. An area that did not move keeps last
    // frame's pairs.
    struct Seen {
        uint64_t serial = 0;
        uint64_t check = 0;
        Extent extent{};
    };
    Seen seen;

private:
    // The last world extent and what it came from: the overlap check asks for every area every
    // frame, and most of them never move.
    struct Shaped {  // compared bit for bit: no padding
        Vec2 size, offset, objectSize;
        float radius;
        Shape shape;
    };
    struct Measured {
        uint64_t stamp = 0;  // the object's world stamp
        Shaped shaped;
        Extent extent;
    };
    mutable Measured measured_{};
    mutable uint64_t canvasCheckedAt_ = ~uint64_t(0);
    mutable bool onCanvas_ = false;
};

}  // namespace eng
