#pragma once

#include <functional>
#include <string>

#include "engine/core/Ref.h"

namespace engine {

// A loaded picture. The engine only knows its size and path; the pixels
// live in a backend handle that the platform's image loader owns.
class Texture : public Ref {
  public:
    static Texture* create(const std::string& path, int width, int height);
    bool init(const std::string& path, int width, int height);

    int width() const { return width_; }
    int height() const { return height_; }
    void setSize(int width, int height);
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
    void* handle_ = nullptr;
    std::function<void(void*)> deleter_;
    std::function<void(Texture&)> finish_;
    std::function<bool()> ready_;
};

}  // namespace engine
