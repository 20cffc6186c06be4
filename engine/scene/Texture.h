#pragma once

#include <functional>
#include <string>

#include "engine/core/Rect.h"
#include "engine/core/Ref.h"

namespace engine {

// A loaded picture. The engine only knows its size and path; the pixels
// live in a backend handle that the platform's image loader owns.
class Texture : public Ref {
  public:
    static Texture* create(const std::string& path, int width, int height);
    bool init(const std::string& path, int width, int height);

    // The picture's size, trimmed or not: what sprites show and measure.
    int width() const { return width_; }
    int height() const { return height_; }
    // Also keeps the whole picture (no trimmed margins).
    void setSize(int width, int height);

    // A picture with wide clear margins may keep only the rectangle around
    // its visible pixels in its backend handle; its size stays the whole
    // picture's. keptRect() is where that rectangle sits in the picture
    // (pixels from its top-left corner): the whole picture when untrimmed,
    // empty when nothing in it is visible. Renderers draw a source rect
    // through keptPart().
    Rect keptRect() const;
    bool isTrimmed() const { return trimmed_; }
    // Set by the loader that made the handle; clamped to the picture.
    void setKeptRect(int x, int y, int width, int height);
    // The part of `source` (picture pixels, clipped to the picture) that the
    // handle holds, in picture pixels; false when it holds none of it.
    bool keptPart(const Rect& source, Rect& part) const;
    // A kept part (from keptPart) in the handle's own pixels.
    Rect inHandle(const Rect& part) const;
    const std::string& path() const { return path_; }
    // Unique for the life of the process: a texture made later at the same
    // address is still told apart (frame fingerprints).
    unsigned long serial() const { return serial_; }

    void* backendHandle() const { return handle_; }

    // A picture still being decoded elsewhere (its size is known already):
    // `ready` says whether `finish` would not wait; `finish` waits for the
    // decode and installs the handle. Renderers call finishLoad() before
    // they draw the texture, so a picture never shows half there.
    void setPendingLoad(std::function<void(Texture&)> finish, std::function<bool()> ready);
    bool isPending() const { return static_cast<bool>(finish_); }
    bool isPendingReady() const { return ready_ && ready_(); }
    void finishLoad();
    // The deleter runs when the handle is replaced or the texture dies.
    void setBackendHandle(void* handle, std::function<void(void*)> deleter);

    Texture() = default;

  protected:
    ~Texture() override;

  private:
    std::string path_;
    unsigned long serial_ = 0;
    int width_ = 0;
    int height_ = 0;
    int keptX_ = 0;
    int keptY_ = 0;
    int keptWidth_ = 0;
    int keptHeight_ = 0;
    bool trimmed_ = false;
    void* handle_ = nullptr;
    std::function<void(void*)> deleter_;
    std::function<void(Texture&)> finish_;
    std::function<bool()> ready_;
};

}  // namespace engine
