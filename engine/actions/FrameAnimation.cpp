/*
 * Maps progress to a picture index and changes the sprite only when that index changes. The first
 * start sorts out which files exist; update() then decodes each picture through frame() when it is
 * first needed.
 */
#include "engine/actions/FrameAnimation.h"

#include <algorithm>

#include "engine/core/Create.h"
#include "engine/io/FileUtils.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/TextureCache.h"

namespace engine {

FrameAnimation* FrameAnimation::create(const std::vector<std::string>& files, float totalDuration) {
    return engine::create<FrameAnimation>(files, totalDuration);
}

FrameAnimation* FrameAnimation::createWithDelay(const std::vector<std::string>& files,
                                                float delayPerFrame) {
    // Missing files count here too: four files at 0.1 give 0.4, and if one is missing the other
    // three share that 0.4.
    return create(files, delayPerFrame * static_cast<float>(files.size()));
}

bool FrameAnimation::init(const std::vector<std::string>& files, float totalDuration) {
    files_ = files;
    return initWithDuration(totalDuration);
}

void FrameAnimation::findFrames() {
    // Set before the search, so later starts reuse found_ instead of adding the same files again.
    loaded_ = true;
    for (const std::string& file : files_) {
        if (!FileUtils::instance().fullPathForFilename(file).empty()) {
            found_.push_back(file);
        } else {
            TextureCache::instance().addImage(file);  // logs the missing picture
        }
    }
    // Makes one empty slot per found file, so frames_ and found_ share their indexes.
    frames_.resize(found_.size());
}

Texture* FrameAnimation::frame(size_t index) {
    if (!frames_[index]) {
        frames_[index] = TextureCache::instance().addImage(found_[index]);
    }
    return frames_[index].get();
}

void FrameAnimation::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    if (!loaded_) {
        findFrames();
    }
    // No valid index equals -1, so the first update() after a restart sets its picture again.
    shown_ = -1;
}

void FrameAnimation::update(float t) {
    auto* sprite = dynamic_cast<Sprite*>(target_);
    if (sprite == nullptr || found_.empty()) {
        return;
    }
    int count = static_cast<int>(found_.size());
    // The tolerance keeps frame boundaries from slipping a frame late.
    int index = static_cast<int>(t * count + kTimeTolerance);
    // At t = 1 with four pictures the index comes out as 4, and the clamp brings it back to 3.
    index = std::clamp(index, 0, count - 1);
    if (index != shown_) {
        // Recorded even if the picture fails to load, so a bad file is not tried again on every
        // update while its index lasts.
        shown_ = index;
        if (Texture* texture = frame(static_cast<size_t>(index))) {
            sprite->setDisplayTexture(texture);
        }
    }
}

FrameAnimation* FrameAnimation::clone() const {
    return create(files_, duration_);
}

}  // namespace engine
