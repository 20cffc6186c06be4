#pragma once

namespace engine {

// RGBA colour with channels in 0..1. Default opaque black.
struct Color4F {
    float r = 0, g = 0, b = 0, a = 1;

    constexpr Color4F() = default;
    constexpr Color4F(float red, float green, float blue, float alpha)
        : r(red), g(green), b(blue), a(alpha) {}
    constexpr bool operator==(const Color4F& o) const = default;
};

}  // namespace engine
