#include "engine/render/sdl/SdlImageLoader.h"

#include <SDL_image.h>

#ifdef __GLIBC__
#include <malloc.h>
#endif

#include "engine/render/sdl/BlendSupport.h"
#include "engine/scene/Texture.h"

namespace engine {

SdlImageLoader::SdlImageLoader(const BlendSupport& blend) : blend_(blend) {
#ifdef __GLIBC__
    // Decoded pictures are large buffers that come and go with every scene.
    // glibc raises its mmap threshold each time one is freed, after which
    // such buffers land in the heap, fragment it and keep the memory of
    // every visit; a fixed threshold keeps them in their own mappings, given
    // back to the system as soon as they are freed.
    mallopt(M_MMAP_THRESHOLD, kOwnMappingBytes);
#endif
}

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
