#pragma once

#include <SDL.h>

#include <memory>
#include <string>

#include "engine/scene/ImageLoader.h"

namespace engine {

class PictureDecoder;

class BlendSupport;

// Decodes pictures with SDL2_image into textures of one SDL renderer,
// premultiplied or straight as the renderer blends.
class SdlImageLoader : public ImageLoader {
  public:
    explicit SdlImageLoader(const BlendSupport& blend);
    ~SdlImageLoader() override;
    bool load(const std::string& fullPath, Texture& texture) override;
    std::string lastError() const override { return lastError_; }
    // On: pictures are decoded on worker threads (see loadInBackground) and
    // made into textures on this thread when first drawn or when the
    // director finds them ready. Off (the default): decoded when asked.
    void setDecodeInBackground(bool on);
    bool loadInBackground(const std::string& fullPath, Texture& texture) override;

    // Allocations from this size up get a mapping of their own.
    static constexpr int kOwnMappingBytes = 128 * 1024;

  private:
    // The surface to upload: premultiplied or bled, cut to its visible part
    // when that pays (`kept` says which part of the picture it is).
    SDL_Surface* prepare(SDL_Surface* decoded, SDL_Rect& kept) const;

    const BlendSupport& blend_;
    std::unique_ptr<PictureDecoder> decoder_;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
    std::string lastError_;
};

}  // namespace engine
