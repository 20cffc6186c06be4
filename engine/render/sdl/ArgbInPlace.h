#pragma once

#include <SDL.h>

namespace engine {

// Turns a freshly decoded picture into ARGB8888 in its own memory. A plain
// conversion holds the decoded pixels and the converted copy at once: for
// a large background that is several megabytes more at the moment a scene's
// pictures are decoded, which is when memory peaks. RGBA and RGB pictures
// (what PNG decoding gives) are rearranged where they lie instead (RGB after
// growing the block to four bytes a pixel).
class ArgbInPlace {
  public:
    // An ARGB8888 surface holding `decoded`'s pixels, which `decoded` then
    // no longer owns (it must still be freed, and not used otherwise);
    // nullptr when `decoded` is of another kind (palette, colour key, RLE,
    // memory it does not own), in which case it is untouched.
    static SDL_Surface* take(SDL_Surface* decoded);
};

}  // namespace engine
