#pragma once

#include <SDL.h>

namespace engine {

// Cuts the clear margins off a picture before it becomes a texture. Many
// pictures are drawn on a canvas much larger than what they show (parts
// placed on a whole-body canvas, overlays, marks); a texture of only the
// rectangle around the visible pixels looks the same when drawn through
// Texture::keptPart and holds a fraction of the memory.
//
// The rectangle keeps one clear pixel around the visible ones where the
// picture has it, so that linear filtering at its edge blends with the same
// clear neighbours as in the whole picture.
class PictureTrim {
  public:
    // Pictures smaller than this (pixels) are kept whole: not worth it.
    static constexpr int kMinPixels = 64 * 64;
    // Trimmed only when the kept rectangle is at most this share of the picture.
    static constexpr double kMaxKeptShare = 0.9;

    // The rectangle of an ARGB8888 surface worth keeping: the whole surface
    // when trimming does not pay, empty (w = h = 0) when no pixel is visible.
    static SDL_Rect keptRect(const SDL_Surface* argb);
    // Cuts a prepared surface down to keptRect() (on the decoding thread,
    // so that only the kept pixels wait to be uploaded): the surface to
    // upload, which is `argb` itself when kept whole, else a new one (`argb`
    // is then freed; nothing visible: one clear pixel). `kept` is set to the
    // part of the picture it holds. nullptr (argb freed) if memory runs out.
    static SDL_Surface* crop(SDL_Surface* argb, SDL_Rect& kept);
};

}  // namespace engine
