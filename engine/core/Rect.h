#pragma once

#include "engine/core/Point.h"
#include "engine/core/Size.h"

namespace engine {

// An axis-aligned rectangle: origin is the bottom-left corner.
struct Rect {
    Point origin;
    Size size;

    constexpr Rect() = default;
    constexpr Rect(float x, float y, float w, float h) : origin(x, y), size(w, h) {}
    constexpr Rect(Point o, Size s) : origin(o), size(s) {}

    float getMinX() const { return origin.x; }
    float getMidX() const { return origin.x + size.width / 2; }
    float getMaxX() const { return origin.x + size.width; }
    float getMinY() const { return origin.y; }
    float getMidY() const { return origin.y + size.height / 2; }
    float getMaxY() const { return origin.y + size.height; }

    // Points on an edge count as inside.
    bool containsPoint(Point p) const;
    // Rectangles that only touch along an edge intersect.
    bool intersectsRect(const Rect& other) const;
    // The smallest rectangle holding both.
    Rect unionWith(const Rect& other) const;
    constexpr bool operator==(const Rect& o) const = default;
};

}  // namespace engine
