#pragma once

#include <SDL.h>

namespace engine {

class BlendSupport;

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
    // Records keptRect() as the surface's clip rectangle (cheap to carry from
    // the decoding thread to upload()). Call on a prepared surface.
    static void markKeptRect(SDL_Surface* argb);
    // Makes the texture of a prepared surface (which it frees), of only its
    // clip rectangle when `trim`; `kept` says which part of the surface that
    // is. A surface with nothing visible gives a 1 x 1 clear texture.
    static SDL_Texture* upload(const BlendSupport& blend, SDL_Surface* prepared, bool trim,
                               SDL_Rect& kept);
};

}  // namespace engine
