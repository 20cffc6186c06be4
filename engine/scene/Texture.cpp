/*
 * Holds a picture's size and path beside an opaque backend handle, and converts between picture
 * pixels and the handle's own. setSize has to come before setKeptRect, because it resets the kept
 * rectangle to the whole picture. A source rectangle goes through keptPart first and inHandle
 * second. A pending load is a pair of stored call-backs that finishLoad uses up.
 */
#include "engine/scene/Texture.h"

#include <algorithm>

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
    keptX_ = 0;
    keptY_ = 0;
    keptWidth_ = width_;
    keptHeight_ = height_;
    trimmed_ = false;
}

void Texture::setKeptRect(int x, int y, int width, int height) {
    int x0 = std::clamp(x, 0, width_);
    int y0 = std::clamp(y, 0, height_);
    // The far edge is worked out from the unclamped x, so an overhang on the left is cut off, not
    // shifted: in a picture 100 wide, x = -5 and width = 20 keep a width of 15.
    int x1 = std::clamp(x + std::max(width, 0), x0, width_);
    int y1 = std::clamp(y + std::max(height, 0), y0, height_);
    keptX_ = x0;
    keptY_ = y0;
    keptWidth_ = x1 - x0;
    keptHeight_ = y1 - y0;
    trimmed_ = keptWidth_ != width_ || keptHeight_ != height_;
}

Rect Texture::keptRect() const {
    return Rect(static_cast<float>(keptX_), static_cast<float>(keptY_),
                static_cast<float>(keptWidth_), static_cast<float>(keptHeight_));
}

bool Texture::keptPart(const Rect& source, Rect& part) const {
    // Intersects source, picture and kept rectangle. In a 100 x 80 picture keeping (10, 20, 50,
    // 40), source (0, 0, 30, 30) gives part (10, 20, 20, 10), which inHandle moves to (0, 0, 20,
    // 10).
    float x0 = std::max({source.getMinX(), 0.0f, static_cast<float>(keptX_)});
    float y0 = std::max({source.getMinY(), 0.0f, static_cast<float>(keptY_)});
    float x1 = std::min(
        {source.getMaxX(), static_cast<float>(width_), static_cast<float>(keptX_ + keptWidth_)});
    float y1 = std::min(
        {source.getMaxY(), static_cast<float>(height_), static_cast<float>(keptY_ + keptHeight_)});
    if (x1 <= x0 || y1 <= y0) {
        part = Rect();
        return false;
    }
    part = Rect(x0, y0, x1 - x0, y1 - y0);
    return true;
}

Rect Texture::inHandle(const Rect& part) const {
    return Rect(part.getMinX() - static_cast<float>(keptX_),
                part.getMinY() - static_cast<float>(keptY_), part.size.width, part.size.height);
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
        // Both call-backs are cleared before the call, so isPending is already false inside it and
        // a nested finishLoad does nothing.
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
