#include "engine/scene/Texture.h"

#include "engine/core/Create.h"

namespace engine {

namespace {
unsigned long g_nextSerial = 0;
}

Texture* Texture::create(const std::string& path, int width, int height) {
    return engine::create<Texture>(path, width, height);
}

bool Texture::init(const std::string& path, int width, int height) {
    path_ = path;
    serial_ = ++g_nextSerial;
    setSize(width, height);
    return true;
}

void Texture::setSize(int width, int height) {
    width_ = width < 0 ? 0 : width;
    height_ = height < 0 ? 0 : height;
}

void Texture::setBackendHandle(void* handle, std::function<void(void*)> deleter) {
    if (handle_ != nullptr && deleter_) {
        deleter_(handle_);
    }
    handle_ = handle;
    deleter_ = std::move(deleter);
}

void Texture::setPendingLoad(std::function<void(Texture&)> finish, std::function<bool()> ready) {
    finish_ = std::move(finish);
    ready_ = std::move(ready);
}

void Texture::finishLoad() {
    if (finish_) {
        auto finish = std::move(finish_);
        finish_ = nullptr;
        ready_ = nullptr;
        finish(*this);
    }
}

Texture::~Texture() {
    if (handle_ != nullptr && deleter_) {
        deleter_(handle_);
    }
}

}  // namespace engine
