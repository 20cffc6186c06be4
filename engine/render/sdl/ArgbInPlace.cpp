#include "engine/render/sdl/ArgbInPlace.h"

#include <cstdint>

namespace engine {

namespace {

bool ownsPlainPixels(const SDL_Surface* s) {
    return s->pixels != nullptr && (s->flags & SDL_PREALLOC) == 0 &&
           (s->flags & SDL_SIMD_ALIGNED) != 0 && (s->flags & SDL_RLEACCEL) == 0 && s->locked == 0 &&
           !SDL_HasColorKey(const_cast<SDL_Surface*>(s)) && s->w > 0 && s->h > 0;
}

// Bytes R, G, B, A (ABGR8888 words) to ARGB8888 words, row by row.
void swapRedAndBlue(SDL_Surface* s) {
    for (int y = 0; y < s->h; ++y) {
        auto* row = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(s->pixels) +
                                                static_cast<ptrdiff_t>(y) * s->pitch);
        for (int x = 0; x < s->w; ++x) {
            const uint32_t p = row[x];
            row[x] = (p & 0xff00ff00u) | ((p & 0xffu) << 16) | ((p >> 16) & 0xffu);
        }
    }
}

// Bytes R, G, B spread to opaque ARGB8888 words of pitch 4w in the same
// block, from the last pixel back, so that no pixel is overwritten before it
// is read (each lands at or after where it was).
void spreadRgb(uint8_t* pixels, int w, int h, int pitch) {
    auto* out = reinterpret_cast<uint32_t*>(pixels);
    for (int y = h - 1; y >= 0; --y) {
        const uint8_t* row = pixels + static_cast<ptrdiff_t>(y) * pitch;
        for (int x = w - 1; x >= 0; --x) {
            const uint8_t* p = row + static_cast<ptrdiff_t>(x) * 3;
            const uint32_t argb = 0xff000000u | static_cast<uint32_t>(p[0]) << 16 |
                                  static_cast<uint32_t>(p[1]) << 8 | p[2];
            out[static_cast<ptrdiff_t>(y) * w + x] = argb;
        }
    }
}

// A surface header over `pixels` that frees them (SIMD-allocated) with itself.
SDL_Surface* adopt(void* pixels, int w, int h, int pitch) {
    SDL_Surface* argb =
        SDL_CreateRGBSurfaceWithFormatFrom(pixels, w, h, 32, pitch, SDL_PIXELFORMAT_ARGB8888);
    if (argb != nullptr) {
        argb->flags = (argb->flags & ~SDL_PREALLOC) | SDL_SIMD_ALIGNED;
    }
    return argb;
}

void disown(SDL_Surface* decoded) {
    decoded->flags |= SDL_PREALLOC;
    decoded->flags &= ~SDL_SIMD_ALIGNED;
    decoded->pixels = nullptr;
}

}  // namespace

SDL_Surface* ArgbInPlace::take(SDL_Surface* decoded) {
    if (decoded == nullptr || !ownsPlainPixels(decoded)) {
        return nullptr;
    }
    const Uint32 format = decoded->format->format;
    const int w = decoded->w;
    const int h = decoded->h;
    if (format == SDL_PIXELFORMAT_ABGR8888 || format == SDL_PIXELFORMAT_ARGB8888) {
        SDL_Surface* argb = adopt(decoded->pixels, w, h, decoded->pitch);
        if (argb == nullptr) {
            return nullptr;
        }
        if (format == SDL_PIXELFORMAT_ABGR8888) {
            swapRedAndBlue(argb);
        }
        disown(decoded);
        return argb;
    }
    if (format != SDL_PIXELFORMAT_RGB24) {
        return nullptr;
    }
    SDL_Surface* argb =
        SDL_CreateRGBSurfaceWithFormatFrom(nullptr, w, h, 32, w * 4, SDL_PIXELFORMAT_ARGB8888);
    if (argb == nullptr) {
        return nullptr;
    }
    void* grown =
        SDL_SIMDRealloc(decoded->pixels, static_cast<size_t>(w) * static_cast<size_t>(h) * 4);
    if (grown == nullptr) {
        SDL_FreeSurface(argb);
        return nullptr;  // the old block is still the decoded surface's
    }
    decoded->pixels = grown;
    spreadRgb(static_cast<uint8_t*>(grown), w, h, decoded->pitch);
    argb->pixels = grown;
    argb->flags = (argb->flags & ~SDL_PREALLOC) | SDL_SIMD_ALIGNED;
    disown(decoded);
    return argb;
}

}  // namespace engine
