/*
 * Turns picture names into shared textures, resolving each name to a full path and loading only
 * when that path is not in the map yet. A load tries the background first, then a direct decode,
 * or reads just the PNG header when no loader is set. Background loads leave their path in a
 * pending list, which finishReadyLoads works through a little at a time. The map holds one
 * reference to each texture, and that is how unused ones are recognised.
 */
#include "engine/scene/TextureCache.h"

#include <array>
#include <chrono>
#include <fstream>

#include "engine/io/FileUtils.h"
#include "engine/platform/Log.h"
#include "engine/scene/ImageLoader.h"

namespace engine {

TextureCache& TextureCache::instance() {
    // Held by a pointer that is not deleted, so no destructor runs at exit while other static
    // objects may still use the cache.
    static TextureCache* cache = new TextureCache();
    return *cache;
}

void TextureCache::setImageLoader(ImageLoader* loader) {
    loader_ = loader;
    if (loader_ != nullptr) {
        // A loader installed after setTrimMargins still gets the current setting, so the two calls
        // may come in either order.
        loader_->setTrimMargins(trimMargins_);
    }
}

void TextureCache::setTrimMargins(bool on) {
    trimMargins_ = on;
    if (loader_ != nullptr) {
        loader_->setTrimMargins(on);
    }
}

Texture* TextureCache::addImage(const std::string& name) {
    if (name.empty()) {
        return nullptr;
    }
    std::string full = FileUtils::instance().fullPathForFilename(name);
    if (full.empty()) {
        // insert reports whether the name is new, which limits the warning to the first request;
        // load shares this set.
        if (reportedMissing_.insert(name).second) {
            Log::warn(Log::defaultTag(), "missing picture \"%s\": not in the resource tree",
                      name.c_str());
        }
        return nullptr;
    }
    auto it = textures_.find(full);
    if (it != textures_.end()) {
        return it->second.get();
    }
    return load(name, full);
}

// A PNG whose size can be read is decoded on the loader's threads (when it
// has any) while the game goes on; anything else is decoded now.
bool TextureCache::startInBackground(const std::string& full, Texture& texture) {
    int w = 0, h = 0;
    if (!readPngSize(full, w, h)) {
        return false;
    }
    // The size is set before the decode starts, so a sprite made from a pending texture already
    // has its real content size.
    texture.setSize(w, h);
    return loader_->loadInBackground(full, texture);
}

Texture* TextureCache::load(const std::string& name, const std::string& full) {
    RefPtr<Texture> texture(Texture::create(full, 0, 0));
    bool ok = false;
    if (loader_ != nullptr) {
        if (startInBackground(full, *texture)) {
            pending_.push_back(full);
            ok = true;
        } else {
            ok = loader_->load(full, *texture);
        }
    } else {
        int w = 0, h = 0;
        ok = readPngSize(full, w, h);
        texture->setSize(w, h);
    }
    if (!ok) {
        if (reportedMissing_.insert(name).second) {
            const std::string why = loader_ != nullptr ? loader_->lastError() : "";
            Log::warn(Log::defaultTag(), "cannot load picture \"%s\": %s", full.c_str(),
                      why.empty() ? "not a picture" : why.c_str());
        }
        // Failures are not cached: the next request for this name tries the load again, but
        // without a second warning.
        return nullptr;
    }
    textures_[full] = texture;
    return texture.get();
}

size_t TextureCache::removeUnusedTextures() {
    size_t removed = 0;
    for (auto it = textures_.begin(); it != textures_.end();) {
        // A count of 1 is the map's own reference. A pending path may stay behind in the list;
        // finishReadyLoads drops it when the lookup fails.
        if (it->second->referenceCount() == 1) {
            it = textures_.erase(it);
            ++removed;
        } else {
            ++it;
        }
    }
    return removed;
}

void TextureCache::finishReadyLoads(double budgetMs) {
    using Clock = std::chrono::steady_clock;
    auto start = Clock::now();
    size_t kept = 0;
    // Starts true, so at least one ready picture is installed per call even with a budget of 0.
    // The clock is read after each install, and the last one may overrun the budget.
    bool inTime = true;
    for (size_t i = 0; i < pending_.size(); ++i) {
        auto it = textures_.find(pending_[i]);
        if (it == textures_.end() || !it->second->isPending()) {
            continue;  // let go of, or drawn (and so finished) already
        }
        if (inTime && it->second->isPendingReady()) {
            it->second->finishLoad();
            inTime =
                std::chrono::duration<double, std::milli>(Clock::now() - start).count() < budgetMs;
            continue;
        }
        // Entries still waiting slide down over the dropped ones in their old order. The test
        // avoids moving a string onto itself, and the resize below cuts off the tail.
        if (kept != i) {
            pending_[kept] = std::move(pending_[i]);
        }
        ++kept;
    }
    pending_.resize(kept);
}

size_t TextureCache::pendingCount() const {
    size_t n = 0;
    for (const auto& [path, texture] : textures_) {
        n += texture->isPending() ? 1 : 0;
    }
    return n;
}

size_t TextureCache::pixelBytes() const {
    size_t bytes = 0;
    for (const auto& [path, texture] : textures_) {
        Rect kept = texture->keptRect();
        // A pending picture counts at its full size until its kept rectangle is narrowed: 100 x 50
        // pixels add 20000 bytes.
        bytes += static_cast<size_t>(kept.size.width) * static_cast<size_t>(kept.size.height) * 4;
    }
    return bytes;
}

void TextureCache::removeAll() {
    textures_.clear();
    pending_.clear();
    // Forgetting the reported names lets a picture that is still missing be logged once more.
    reportedMissing_.clear();
}

bool TextureCache::readPngSize(const std::string& fullPath, int& width, int& height) {
    std::ifstream in(fullPath, std::ios::binary);
    std::array<unsigned char, 24> head{};
    // The 24 bytes are the signature (0-7), the chunk length (8-11), the chunk type (12-15), the
    // width (16-19) and the height (20-23). A shorter file fails here.
    if (!in.read(reinterpret_cast<char*>(head.data()), head.size())) {
        return false;
    }
    static constexpr unsigned char kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    for (int i = 0; i < 8; ++i) {
        if (head[static_cast<size_t>(i)] != kSignature[i]) {
            return false;
        }
    }
    if (head[12] != 'I' || head[13] != 'H' || head[14] != 'D' || head[15] != 'R') {
        return false;
    }
    // PNG stores numbers with the highest byte first: 00 00 01 40 reads as 1 * 256 + 64 = 320.
    auto be32 = [&](size_t at) {
        return (static_cast<unsigned long>(head[at]) << 24) |
               (static_cast<unsigned long>(head[at + 1]) << 16) |
               (static_cast<unsigned long>(head[at + 2]) << 8) | head[at + 3];
    };
    unsigned long w = be32(16), h = be32(20);
    // Zero or more than 1048576 on either side is refused, so the casts to int below cannot
    // overflow. width and height are left untouched on each failure.
    if (w == 0 || h == 0 || w > 1u << 20 || h > 1u << 20) {
        return false;
    }
    width = static_cast<int>(w);
    height = static_cast<int>(h);
    return true;
}

}  // namespace engine
