/*
 * Works out which part of a sprite a bare copy covers and where its pixels lie, passing untrimmed
 * textures straight through and shrinking both rectangles for trimmed ones.
 */
#include "KeptQuad.h"

#include "engine/scene/Texture.h"

namespace bench {

using engine::Rect;

namespace {
SDL_Rect pixels(float x, float y, float w, float h) {
    return SDL_Rect{static_cast<int>(x), static_cast<int>(y), static_cast<int>(w),
                    static_cast<int>(h)};
}
}  // namespace

bool keptQuad(const engine::Texture& texture, const Rect& textureRect, bool flipX, bool flipY,
              Rect& local, SDL_Rect& src) {
    const float w = textureRect.size.width;
    const float h = textureRect.size.height;
    if (!texture.isTrimmed()) {
        local = Rect(0, 0, w, h);
        src = pixels(textureRect.origin.x, textureRect.origin.y, w, h);
        return true;
    }
    Rect part;
    if (!texture.keptPart(textureRect, part)) {
        return false;
    }
    const float u0 = part.getMinX() - textureRect.getMinX();
    const float u1 = part.getMaxX() - textureRect.getMinX();
    const float v0 = part.getMinY() - textureRect.getMinY();
    const float v1 = part.getMaxY() - textureRect.getMinY();
    // A flip mirrors the kept part within the full rect: with w = 100 and u from 10 to 40, flipX
    // puts it at 60. Unflipped, v from 5 to 20 of h = 50 starts at 30.
    const float x0 = flipX ? w - u1 : u0;
    const float y0 = flipY ? v0 : h - v1;  // node space is y up
    local = Rect(x0, y0, u1 - u0, v1 - v0);
    const Rect inHandle = texture.inHandle(part);
    src = pixels(inHandle.getMinX(), inHandle.getMinY(), inHandle.size.width, inHandle.size.height);
    return true;
}

}  // namespace bench
