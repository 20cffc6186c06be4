#pragma once

#include "engine/core/Point.h"
#include "engine/core/Rect.h"

namespace engine {

// 2D affine transform: x' = a*x + c*y + tx ; y' = b*x + d*y + ty.
struct AffineTransform {
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    static AffineTransform identity() { return {}; }

    // This transform followed by `parent` (child-to-parent then
    // parent-to-world gives child-to-world).
    AffineTransform concat(const AffineTransform& parent) const;
    AffineTransform invert() const;
    Point apply(Point p) const;
    // Axis-aligned bounding box of the transformed rectangle.
    Rect apply(const Rect& r) const;

    // Each returns this transform with the operation applied first (in the
    // local space): t.translate(x, y).apply(p) == t.apply(p + (x, y)).
    AffineTransform translate(float x, float y) const;
    // Positive radians turn clockwise on screen (y up).
    AffineTransform rotate(float radians) const;
    AffineTransform scale(float sx, float sy) const;

    bool operator==(const AffineTransform& o) const = default;
};

}  // namespace engine
