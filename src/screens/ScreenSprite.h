#pragma once

#include <string>

#include "engine/core/Color3B.h"
#include "engine/core/Size.h"

namespace engine {
class Sprite;
}

// Sprites the front screens build their compositions from. A screen keeps
// working when a picture is missing from the package: it gets an empty
// sprite in its place (the texture cache has logged the missing file).
class ScreenSprite {
  public:
    // The picture, or an empty sprite that draws nothing.
    static engine::Sprite* picture(const std::string& file);
    // An empty sprite drawing a solid rectangle of `size` in `color` at
    // `opacity` (0 keeps it invisible: a pivot or a holder for children).
    static engine::Sprite* solid(engine::Size size, engine::Color3B color, unsigned char opacity);
};
