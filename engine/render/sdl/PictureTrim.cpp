/*
 * Finds the rectangle around a picture's visible pixels and, when that saves enough area, copies
 * it into a smaller surface. The scan looks only at alpha, inward from both ends of each row. The
 * cut passes ownership along: the caller gives up its surface and receives either the same one or
 * a replacement, with the kept rectangle in the coordinates of the whole picture.
 */
#include "engine/render/sdl/PictureTrim.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

namespace engine {

namespace {

const uint32_t* row(const SDL_Surface* argb, int y) {
    return reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(argb->pixels) +
                                             static_cast<ptrdiff_t>(y) * argb->pitch);
}

bool visible(uint32_t pixel) {
    return (pixel >> 24) != 0;
}

// The smallest rectangle holding every pixel with some alpha; w = 0 if none.
SDL_Rect visibleBounds(const SDL_Surface* argb) {
    // The bounds start inside out, so the first visible row sets all four; maxX still at -1
    // afterwards means nothing was visible.
    int minX = argb->w, maxX = -1, minY = argb->h, maxY = -1;
    for (int y = 0; y < argb->h; ++y) {
        const uint32_t* pixels = row(argb, y);
        int first = 0;
        while (first < argb->w && !visible(pixels[first])) {
            ++first;
        }
        if (first == argb->w) {
            continue;
        }
        int last = argb->w - 1;
        // Needs no lower limit: the row has a visible pixel at `first`, where this stops at the
        // latest.
        while (!visible(pixels[last])) {
            --last;
        }
        minX = std::min(minX, first);
        maxX = std::max(maxX, last);
        minY = std::min(minY, y);
        maxY = y;
    }
    if (maxX < 0) {
        return SDL_Rect{0, 0, 0, 0};
    }
    return SDL_Rect{minX, minY, maxX - minX + 1, maxY - minY + 1};
}

}  // namespace

SDL_Rect PictureTrim::keptRect(const SDL_Surface* argb) {
    const SDL_Rect whole{0, 0, argb->w, argb->h};
    const long area = static_cast<long>(argb->w) * argb->h;
    if (area < kMinPixels || argb->format->format != SDL_PIXELFORMAT_ARGB8888) {
        return whole;
    }
    // The scan reads the pixels without locking, so a surface that needs a lock is left whole.
    if (SDL_MUSTLOCK(argb)) {
        return whole;
    }
    SDL_Rect bounds = visibleBounds(argb);
    if (bounds.w == 0) {
        return bounds;
    }
    // One clear pixel around, inside the picture.
    int x0 = std::max(0, bounds.x - 1);
    int y0 = std::max(0, bounds.y - 1);
    // x1 and y1 are exclusive. In a picture 100 wide with columns 10 to 19 visible, x0 is 9 and x1
    // is 21, giving a width of 12; with columns 0 to 9 visible, x0 stays 0 and the width is 11.
    int x1 = std::min(argb->w, bounds.x + bounds.w + 1);
    int y1 = std::min(argb->h, bounds.y + bounds.h + 1);
    SDL_Rect kept{x0, y0, x1 - x0, y1 - y0};
    const long keptArea = static_cast<long>(kept.w) * kept.h;
    // For a 100 by 100 picture the limit is 9000 pixels: 90 by 100 is still cut, 95 by 95 (9025)
    // is kept whole.
    return static_cast<double>(keptArea) <= kMaxKeptShare * static_cast<double>(area) ? kept
                                                                                      : whole;
}

SDL_Surface* PictureTrim::crop(SDL_Surface* argb, SDL_Rect& kept) {
    kept = keptRect(argb);
    if (kept.x == 0 && kept.y == 0 && kept.w == argb->w && kept.h == argb->h) {
        return argb;
    }
    const bool empty = kept.w == 0 || kept.h == 0;
    SDL_Surface* part = SDL_CreateRGBSurfaceWithFormat(0, empty ? 1 : kept.w, empty ? 1 : kept.h,
                                                       32, SDL_PIXELFORMAT_ARGB8888);
    if (part != nullptr && !empty) {
        const auto* from = static_cast<const uint8_t*>(argb->pixels) +
                           static_cast<ptrdiff_t>(kept.y) * argb->pitch +
                           static_cast<ptrdiff_t>(kept.x) * 4;
        auto* to = static_cast<uint8_t*>(part->pixels);
        for (int y = 0; y < kept.h; ++y) {
            // Copied row by row because the two surfaces differ in width and so can differ in
            // pitch.
            std::memcpy(to + static_cast<ptrdiff_t>(y) * part->pitch,
                        from + static_cast<ptrdiff_t>(y) * argb->pitch,
                        static_cast<size_t>(kept.w) * 4);
        }
    }
    // A cut picture always has clear pixels: never marked opaque.
    SDL_FreeSurface(argb);
    return part;
}

}  // namespace engine
