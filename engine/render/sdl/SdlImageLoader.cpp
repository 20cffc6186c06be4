#include "engine/render/sdl/SdlImageLoader.h"

#include <SDL_image.h>

#include <algorithm>
#include <thread>

#ifdef __GLIBC__
#include <malloc.h>
#endif

#include "engine/platform/Log.h"
#include "engine/render/sdl/BlendSupport.h"
#include "engine/render/sdl/PictureDecoder.h"
#include "engine/render/sdl/PictureTrim.h"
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

SdlImageLoader::~SdlImageLoader() {
    *alive_ = false;  // pictures still pending stay empty
    decoder_.reset();
}

void SdlImageLoader::setDecodeInBackground(bool on) {
    if (!on) {
        decoder_.reset();
        return;
    }
    if (!decoder_) {
        unsigned cores = std::thread::hardware_concurrency();
        int threads = static_cast<int>(std::clamp(cores > 1 ? cores - 1 : 1u, 1u, 3u));
        decoder_ = std::make_unique<PictureDecoder>(
            threads,
            [this](SDL_Surface* decoded, SDL_Rect& kept) { return prepare(decoded, kept); });
    }
}

// Runs on the decoding threads too.
SDL_Surface* SdlImageLoader::prepare(SDL_Surface* decoded, SDL_Rect& kept) const {
    SDL_Surface* prepared = blend_.prepareDecoded(decoded);
    if (prepared == nullptr || !trimsMargins() || !blend_.trimsPictures()) {
        return prepared;
    }
    return PictureTrim::crop(prepared, kept);
}

bool SdlImageLoader::loadInBackground(const std::string& fullPath, Texture& texture) {
    if (!decoder_) {
        return false;
    }
    std::shared_ptr<PictureDecoder::Job> job = decoder_->request(fullPath);
    const BlendSupport* blend = &blend_;
    std::shared_ptr<bool> alive = alive_;
    texture.setPendingLoad(
        [job, blend, alive](Texture& t) {
            SDL_Surface* prepared = job->take();
            if (!*alive) {
                SDL_FreeSurface(prepared);
                return;
            }
            SDL_Texture* handle = prepared != nullptr ? blend->uploadPrepared(prepared) : nullptr;
            if (handle == nullptr) {
                const std::string why = prepared != nullptr ? SDL_GetError() : job->error();
                Log::warn(Log::defaultTag(), "cannot load picture \"%s\": %s", t.path().c_str(),
                          why.c_str());
                return;
            }
            t.setBackendHandle(handle, blend->textureDeleter());
            const SDL_Rect& kept = job->kept();
            t.setKeptRect(kept.x, kept.y, kept.w, kept.h);
        },
        [job] { return job->done(); });
    return true;
}

bool SdlImageLoader::load(const std::string& fullPath, Texture& texture) {
    SDL_Surface* surface = IMG_Load(fullPath.c_str());
    if (surface == nullptr) {
        lastError_ = std::string("decoding failed: ") + IMG_GetError();
        return false;
    }
    int width = surface->w;
    int height = surface->h;
    SDL_Rect kept{0, 0, width, height};
    SDL_Surface* prepared = prepare(surface, kept);
    SDL_FreeSurface(surface);
    SDL_Texture* handle = prepared != nullptr ? blend_.uploadPrepared(prepared) : nullptr;
    if (handle == nullptr) {
        lastError_ = std::string("upload failed: ") + SDL_GetError();
        return false;
    }
    texture.setSize(width, height);
    texture.setBackendHandle(handle, blend_.textureDeleter());
    texture.setKeptRect(kept.x, kept.y, kept.w, kept.h);
    return true;
}

}  // namespace engine
