#pragma once

#include <SDL.h>

#include "engine/scene/ImageLoader.h"

namespace engine {

class BlendSupport;

// Decodes pictures with SDL2_image into textures of one SDL renderer,
// premultiplied or straight as the renderer blends.
class SdlImageLoader : public ImageLoader {
  public:
    explicit SdlImageLoader(const BlendSupport& blend);
    bool load(const std::string& fullPath, Texture& texture) override;

    // Allocations from this size up get a mapping of their own.
    static constexpr int kOwnMappingBytes = 128 * 1024;

  private:
    const BlendSupport& blend_;
};

}  // namespace engine
