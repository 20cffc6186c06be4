#pragma once

#include <cstdint>
#include <string_view>

#include "engine/core/Color3B.h"
#include "engine/core/Rect.h"
#include "engine/core/Size.h"

namespace engine {

class Texture;

// A picture as a renderer draws it: a part of a texture over a rectangle of
// node space, mirrored and tinted. Without a texture it is a solid
// rectangle of its colour. Sprites hand one to Renderer::drawSprite.
struct SpriteQuad {
    Texture* texture = nullptr;
    // Texture pixels from the picture's top-left corner; its size is the
    // quad's size in node space.
    Rect source;
    // The node's content size (what the recording renderer reports).
    Size size;
    bool flipX = false;
    bool flipY = false;
    Color3B color;
    uint8_t opacity = 255;
    // The bare picture name; "" without a texture.
    std::string_view picture;
};

}  // namespace engine
