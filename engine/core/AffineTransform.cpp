/*
 * Composes, inverts and applies 2D transforms, each method returning a new value and leaving its
 * operand alone. Points are treated as row vectors, so in concat() the left side acts first.
 */
#include "engine/core/AffineTransform.h"

#include <algorithm>
#include <cmath>

namespace engine {

AffineTransform AffineTransform::concat(const AffineTransform& p) const {
    return {a * p.a + b * p.c, a * p.b + b * p.d,          c * p.a + d * p.c,
            c * p.b + d * p.d, tx * p.a + ty * p.c + p.tx, tx * p.b + ty * p.d + p.ty};
}

AffineTransform AffineTransform::invert() const {
    float det = a * d - b * c;
    // A transform that flattens the plane, such as scale(0, 1), has no inverse; callers get the
    // identity instead.
    if (det == 0) {
        return identity();
    }
    float inv = 1.0f / det;
    return {d * inv, -b * inv, -c * inv, a * inv, (c * ty - d * tx) * inv, (b * tx - a * ty) * inv};
}

Point AffineTransform::apply(Point p) const {
    return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty};
}

// All four corners are needed, since a rotation or negative scale can make any of them the extreme
// one.
Rect AffineTransform::apply(const Rect& r) const {
    Point p[4] = {apply(Point(r.getMinX(), r.getMinY())), apply(Point(r.getMaxX(), r.getMinY())),
                  apply(Point(r.getMinX(), r.getMaxY())), apply(Point(r.getMaxX(), r.getMaxY()))};
    float minX = p[0].x, maxX = p[0].x, minY = p[0].y, maxY = p[0].y;
    for (const Point& q : p) {
        minX = std::min(minX, q.x);
        maxX = std::max(maxX, q.x);
        minY = std::min(minY, q.y);
        maxY = std::max(maxY, q.y);
    }
    return Rect(minX, minY, maxX - minX, maxY - minY);
}

AffineTransform AffineTransform::translate(float x, float y) const {
    AffineTransform t = *this;
    // The offset is in local units, so it passes through the linear part: after scale(2, 2),
    // translate(3, 0) adds 6 to tx.
    t.tx += a * x + c * y;
    t.ty += b * x + d * y;
    return t;
}

AffineTransform AffineTransform::rotate(float radians) const {
    float s = std::sin(radians);
    float co = std::cos(radians);
    // Local clockwise rotation R = [cos sin; -sin cos] applied before this.
    AffineTransform r{co, -s, s, co, 0, 0};
    return r.concat(*this);
}

AffineTransform AffineTransform::scale(float sx, float sy) const {
    AffineTransform t = *this;
    t.a *= sx;
    t.b *= sx;
    t.c *= sy;
    t.d *= sy;
    return t;
}

}  // namespace engine
