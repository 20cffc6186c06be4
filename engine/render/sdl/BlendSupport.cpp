#include "engine/render/sdl/BlendSupport.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include "engine/render/sdl/ArgbInPlace.h"

namespace engine {

namespace {

// Straight-alpha pictures keep a colour in their clear pixels (black, from
// most painters). Linear filtering blends that colour into the edge of the
// shape, which then shows a dark fringe when scaled or turned. Giving every
// clear pixel next to the shape the shape's colour (alpha stays 0) keeps the
// filtered edge the colour of the shape. Premultiplied pictures need none
// of this: their clear pixels weigh nothing.
void bleedIntoClearPixels(SDL_Surface* argb) {
    if (SDL_MUSTLOCK(argb) && SDL_LockSurface(argb) != 0) {
        return;
    }
    const int w = argb->w;
    const int h = argb->h;
    const int pitch = argb->pitch / 4;
    auto* pixels = static_cast<uint32_t*>(argb->pixels);
    std::vector<uint32_t> source(pixels, pixels + static_cast<size_t>(pitch) * h);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            if ((source[y * pitch + x] >> 24) != 0) {
                continue;
            }
            uint32_t r = 0, g = 0, b = 0, weight = 0;
            for (int ny = std::max(0, y - 1); ny <= std::min(h - 1, y + 1); ++ny) {
                for (int nx = std::max(0, x - 1); nx <= std::min(w - 1, x + 1); ++nx) {
                    uint32_t p = source[ny * pitch + nx];
                    uint32_t a = p >> 24;
                    r += a * ((p >> 16) & 0xff);
                    g += a * ((p >> 8) & 0xff);
                    b += a * (p & 0xff);
                    weight += a;
                }
            }
            if (weight > 0) {
                pixels[y * pitch + x] = ((r / weight) << 16) | ((g / weight) << 8) | (b / weight);
            }
        }
    }
    if (SDL_MUSTLOCK(argb)) {
        SDL_UnlockSurface(argb);
    }
}

// Marks pictures with no transparent pixel (surface and texture user data).
char g_opaqueMark = 0;

bool everyPixelOpaque(const SDL_Surface* argb) {
    const auto* rows = static_cast<const uint8_t*>(argb->pixels);
    for (int y = 0; y < argb->h; ++y) {
        const auto* row = reinterpret_cast<const uint32_t*>(rows + y * argb->pitch);
        for (int x = 0; x < argb->w; ++x) {
            if ((row[x] >> 24) != 0xff) {
                return false;
            }
        }
    }
    return true;
}

}  // namespace

SDL_BlendMode BlendSupport::premultipliedMode() {
    return SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA,
                                      SDL_BLENDOPERATION_ADD, SDL_BLENDFACTOR_ONE,
                                      SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
}

BlendSupport::BlendSupport(SDL_Renderer* renderer) : renderer_(renderer) {
    SDL_Texture* probe =
        SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, 1, 1);
    if (probe != nullptr) {
        premultiplied_ = SDL_SetTextureBlendMode(probe, premultipliedMode()) == 0;
        SDL_DestroyTexture(probe);
    }
    mode_ = premultiplied_ ? premultipliedMode() : SDL_BLENDMODE_BLEND;
    SDL_RendererInfo info;
    trimsPictures_ = SDL_GetRendererInfo(renderer, &info) == 0 && info.name != nullptr &&
                     std::strcmp(info.name, "software") != 0;
    SDL_ClearError();
}

BlendSupport::~BlendSupport() {
    *alive_ = false;
}

std::function<void(void*)> BlendSupport::textureDeleter() const {
    std::shared_ptr<bool> alive = alive_;
    return [alive](void* handle) {
        if (*alive && handle != nullptr) {
            SDL_DestroyTexture(static_cast<SDL_Texture*>(handle));
        }
    };
}

SDL_Texture* BlendSupport::upload(SDL_Surface* surface) const {
    SDL_Surface* argb = prepare(surface);
    return argb != nullptr ? uploadPrepared(argb) : nullptr;
}

SDL_Surface* BlendSupport::prepare(SDL_Surface* surface) const {
    SDL_Surface* argb = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_ARGB8888, 0);
    return argb != nullptr ? finishPrepared(argb) : nullptr;
}

SDL_Surface* BlendSupport::prepareDecoded(SDL_Surface* decoded) const {
    SDL_Surface* argb = ArgbInPlace::take(decoded);
    return argb != nullptr ? finishPrepared(argb) : prepare(decoded);
}

SDL_Surface* BlendSupport::finishPrepared(SDL_Surface* argb) const {
    if (premultiplied_) {
        SDL_PremultiplyAlpha(argb->w, argb->h, SDL_PIXELFORMAT_ARGB8888, argb->pixels, argb->pitch,
                             SDL_PIXELFORMAT_ARGB8888, argb->pixels, argb->pitch);
        argb->userdata = everyPixelOpaque(argb) ? &g_opaqueMark : nullptr;
    } else {
        bleedIntoClearPixels(argb);
    }
    return argb;
}

SDL_Texture* BlendSupport::uploadPrepared(SDL_Surface* argb) const {
    SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer_, argb);
    void* mark = argb->userdata;
    SDL_FreeSurface(argb);
    if (texture != nullptr) {
        SDL_SetTextureBlendMode(texture, mode_);
        SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
        SDL_SetTextureUserData(texture, mark);
    }
    return texture;
}

// With premultiplied blending an opaque pixel drawn at full opacity simply
// replaces what is under it: the same pixels without blending, which the
// GL drivers draw faster (no reading back of what is under it).
SDL_BlendMode BlendSupport::modeFor(SDL_Texture* texture, uint8_t opacity) const {
    bool opaque = opacity == 255 && SDL_GetTextureUserData(texture) == &g_opaqueMark;
    return opaque ? SDL_BLENDMODE_NONE : mode_;
}

SDL_Texture* BlendSupport::createTarget(int width, int height) const {
    SDL_Texture* texture = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888,
                                             SDL_TEXTUREACCESS_TARGET, width, height);
    if (texture != nullptr) {
        SDL_SetTextureBlendMode(texture, mode_);
        SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
    }
    return texture;
}

void BlendSupport::modulate(SDL_Texture* texture, uint8_t r, uint8_t g, uint8_t b,
                            uint8_t opacity) const {
    if (premultiplied_) {
        r = static_cast<uint8_t>((r * opacity + 127) / 255);
        g = static_cast<uint8_t>((g * opacity + 127) / 255);
        b = static_cast<uint8_t>((b * opacity + 127) / 255);
    }
    SDL_SetTextureColorMod(texture, r, g, b);
    SDL_SetTextureAlphaMod(texture, opacity);
    SDL_SetTextureBlendMode(texture, modeFor(texture, opacity));
}

}  // namespace engine
