#include "engine/render/sdl/PictureTrim.h"

#include <algorithm>
#include <cstdint>

#include "engine/render/sdl/BlendSupport.h"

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
    int x1 = std::min(argb->w, bounds.x + bounds.w + 1);
    int y1 = std::min(argb->h, bounds.y + bounds.h + 1);
    SDL_Rect kept{x0, y0, x1 - x0, y1 - y0};
    const long keptArea = static_cast<long>(kept.w) * kept.h;
    return static_cast<double>(keptArea) <= kMaxKeptShare * static_cast<double>(area) ? kept
                                                                                      : whole;
}

void PictureTrim::markKeptRect(SDL_Surface* argb) {
    SDL_Rect kept = keptRect(argb);
    if (kept.w == 0) {
        // SDL keeps an empty clip rectangle as it is asked for.
        argb->clip_rect = kept;
        return;
    }
    SDL_SetClipRect(argb, &kept);
}

SDL_Texture* PictureTrim::upload(const BlendSupport& blend, SDL_Surface* prepared, bool trim,
                                 SDL_Rect& kept) {
    kept = SDL_Rect{0, 0, prepared->w, prepared->h};
    const SDL_Rect clip = prepared->clip_rect;
    const bool whole = clip.x == 0 && clip.y == 0 && clip.w == prepared->w && clip.h == prepared->h;
    if (!trim || whole) {
        return blend.uploadPrepared(prepared);
    }
    kept = clip;
    // A view of the kept pixels (no copy) when there are any, else one clear pixel.
    SDL_Surface* part = nullptr;
    if (clip.w > 0 && clip.h > 0) {
        auto* first = static_cast<uint8_t*>(prepared->pixels) +
                      static_cast<ptrdiff_t>(clip.y) * prepared->pitch +
                      static_cast<ptrdiff_t>(clip.x) * 4;
        part = SDL_CreateRGBSurfaceWithFormatFrom(first, clip.w, clip.h, 32, prepared->pitch,
                                                  SDL_PIXELFORMAT_ARGB8888);
    } else {
        part = SDL_CreateRGBSurfaceWithFormat(0, 1, 1, 32, SDL_PIXELFORMAT_ARGB8888);
    }
    if (part == nullptr) {
        SDL_FreeSurface(prepared);
        return nullptr;
    }
    part->userdata = prepared->userdata;
    SDL_Texture* texture = blend.uploadPrepared(part);  // frees the view, not the pixels
    SDL_FreeSurface(prepared);
    return texture;
}

}  // namespace engine
