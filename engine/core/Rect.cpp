/*
 * Tests and joins rectangles through their min and max edges, which assumes sizes that are not
 * negative.
 */
#include "engine/core/Rect.h"

#include <algorithm>

namespace engine {

bool Rect::containsPoint(Point p) const {
    return p.x >= getMinX() && p.x <= getMaxX() && p.y >= getMinY() && p.y <= getMaxY();
}

bool Rect::intersectsRect(const Rect& o) const {
    return !(getMaxX() < o.getMinX() || o.getMaxX() < getMinX() || getMaxY() < o.getMinY() ||
             o.getMaxY() < getMinY());
}

// An empty rectangle still counts: joining a default one stretches the result to include (0, 0).
Rect Rect::unionWith(const Rect& o) const {
    float minX = std::min(getMinX(), o.getMinX());
    float minY = std::min(getMinY(), o.getMinY());
    float maxX = std::max(getMaxX(), o.getMaxX());
    float maxY = std::max(getMaxY(), o.getMaxY());
    return Rect(minX, minY, maxX - minX, maxY - minY);
}

}  // namespace engine
