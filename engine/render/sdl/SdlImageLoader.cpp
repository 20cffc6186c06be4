#include "engine/render/sdl/SdlImageLoader.h"

#include <SDL_image.h>

#include "engine/render/sdl/BlendSupport.h"
#include "engine/scene/Texture.h"

namespace engine {

SdlImageLoader::SdlImageLoader(const BlendSupport& blend) : blend_(blend) {}

bool SdlImageLoader::load(const std::string& fullPath, Texture& texture) {
    SDL_Surface* surface = IMG_Load(fullPath.c_str());
    if (surface == nullptr) {
        return false;
    }
    SDL_Texture* handle = blend_.upload(surface);
    int width = surface->w;
    int height = surface->h;
    SDL_FreeSurface(surface);
    if (handle == nullptr) {
        return false;
    }
    texture.setSize(width, height);
    texture.setBackendHandle(handle, blend_.textureDeleter());
    return true;
}

}  // namespace engine
