#include "engine/render/sdl/BlendSupport.h"

namespace engine {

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
    SDL_Surface* argb = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_ARGB8888, 0);
    if (argb == nullptr) {
        return nullptr;
    }
    if (premultiplied_) {
        SDL_PremultiplyAlpha(argb->w, argb->h, SDL_PIXELFORMAT_ARGB8888, argb->pixels, argb->pitch,
                             SDL_PIXELFORMAT_ARGB8888, argb->pixels, argb->pitch);
    }
    SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer_, argb);
    SDL_FreeSurface(argb);
    if (texture != nullptr) {
        SDL_SetTextureBlendMode(texture, mode_);
    }
    return texture;
}

SDL_Texture* BlendSupport::createTarget(int width, int height) const {
    SDL_Texture* texture = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888,
                                             SDL_TEXTUREACCESS_TARGET, width, height);
    if (texture != nullptr) {
        SDL_SetTextureBlendMode(texture, mode_);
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
}

}  // namespace engine
