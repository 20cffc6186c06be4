#pragma once

#include <SDL.h>

#include "engine/core/Rect.h"

namespace engine {
class Texture;
}

namespace bench {

// What a bare SDL program copies for a sprite showing `textureRect` of
// `texture`: the rectangle of the sprite's own space it covers (`local`,
// y up) and the source in the texture's pixels (`src`). A picture with
// trimmed margins keeps only part of itself in its texture, so both shrink
// to that part. false: nothing of the rect is kept.
bool keptQuad(const engine::Texture& texture, const engine::Rect& textureRect, bool flipX,
              bool flipY, engine::Rect& local, SDL_Rect& src);

}  // namespace bench
