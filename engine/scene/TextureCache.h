#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/core/RefPtr.h"
#include "engine/scene/Texture.h"

namespace engine {

class ImageLoader;

// Loads every picture once. Names are bare file names resolved through
// FileUtils; textures are cached by full path. A missing or undecodable
// picture is logged once under the engine's tag and yields nullptr. With no
// image loader installed, a PNG's size is read from its header so layouts
// work in device-free tests.
class TextureCache {
  public:
    static TextureCache& instance();

    Texture* addImage(const std::string& name);
    // Not owned; nullptr returns to header-only sizing.
    void setImageLoader(ImageLoader* loader);
    ImageLoader* getImageLoader() const { return loader_; }
    void removeAll();
    // Whether pictures loaded from now on lose their clear margins in memory
    // (ImageLoader::setTrimMargins; on by default). They look the same
    // either way; off is for comparing the two.
    void setTrimMargins(bool on);
    bool trimsMargins() const { return trimMargins_; }
    // Lets go of every picture that only the cache holds (no sprite, frame
    // animation or other owner uses it); the director calls it when a scene
    // has ended. Returns how many went.
    size_t removeUnusedTextures();
    // Installs pictures whose background decode has finished, for at most
    // about `budgetMs` (the director calls it at the start of each frame),
    // so that few are left to wait for when they are first drawn.
    void finishReadyLoads(double budgetMs);
    // Pictures still decoding in the background.
    size_t pendingCount() const;
    size_t size() const { return textures_.size(); }
    // Bytes of decoded pixels held (4 per kept pixel of every cached picture).
    size_t pixelBytes() const;

    // Width and height from a PNG file's IHDR chunk; false if it is not a PNG.
    static bool readPngSize(const std::string& fullPath, int& width, int& height);

  private:
    TextureCache() = default;
    Texture* load(const std::string& name, const std::string& fullPath);
    bool startInBackground(const std::string& fullPath, Texture& texture);

    ImageLoader* loader_ = nullptr;
    bool trimMargins_ = true;
    std::map<std::string, RefPtr<Texture>> textures_;
    std::vector<std::string> pending_;  // full paths of pictures decoding in the background
    std::set<std::string> reportedMissing_;
};

}  // namespace engine
