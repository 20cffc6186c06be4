#pragma once

#include <atomic>
#include <string>

namespace engine {

class Texture;

// Decodes a picture file into a texture (size and backend handle). The
// platform installs one in the texture cache; device-free runs have none.
class ImageLoader {
  public:
    virtual ~ImageLoader();
    // Fills in the texture's size and handle; false when the file cannot be decoded.
    virtual bool load(const std::string& fullPath, Texture& texture) = 0;
    // Why the last load() failed ("" when the loader cannot tell).
    virtual std::string lastError() const;
    // Starts decoding in the background a picture whose size is already set
    // on `texture`, leaving it pending (Texture::setPendingLoad). false: this
    // loader decodes only in load().
    virtual bool loadInBackground(const std::string& fullPath, Texture& texture);

    // On (the default): a picture with wide clear margins keeps only the
    // rectangle around its visible pixels (Texture::keptRect), which looks
    // the same and holds less memory. Applies to pictures loaded from then on.
    // Safe to read from decoding threads.
    void setTrimMargins(bool on) { trimMargins_.store(on); }
    bool trimsMargins() const { return trimMargins_.load(); }

  private:
    std::atomic<bool> trimMargins_{true};
};

}  // namespace engine
