/*
 * Small value type for componentwise vector arithmetic, cheap enough to pass by value.
 */
#pragma once

#include <cmath>

namespace engine {

// A point or vector in design points.
struct Point {
    float x = 0;
    float y = 0;

    constexpr Point() = default;
    constexpr Point(float px, float py) : x(px), y(py) {}

    constexpr Point operator+(Point o) const { return {x + o.x, y + o.y}; }
    constexpr Point operator-(Point o) const { return {x - o.x, y - o.y}; }
    constexpr Point operator-() const { return {-x, -y}; }
    constexpr Point operator*(float s) const { return {x * s, y * s}; }
    constexpr Point operator/(float s) const { return {x / s, y / s}; }
    Point& operator+=(Point o) {
        x += o.x;
        y += o.y;
        return *this;
    }
    Point& operator-=(Point o) {
        x -= o.x;
        y -= o.y;
        return *this;
    }
    // Compares exactly, with no tolerance, so points reached by different arithmetic may differ by
    // rounding.
    constexpr bool operator==(const Point& o) const = default;

    // hypot avoids the overflow that squaring large coordinates could cause; (3, 4) gives 5.
    float length() const { return std::hypot(x, y); }
    float distance(Point o) const { return (*this - o).length(); }
};

}  // namespace engine
