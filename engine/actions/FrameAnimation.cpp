#include "engine/actions/FrameAnimation.h"

#include <algorithm>

#include "engine/core/Create.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/TextureCache.h"

namespace engine {

FrameAnimation* FrameAnimation::create(const std::vector<std::string>& files, float totalDuration) {
    return engine::create<FrameAnimation>(files, totalDuration);
}

FrameAnimation* FrameAnimation::createWithDelay(const std::vector<std::string>& files,
                                                float delayPerFrame) {
    return create(files, delayPerFrame * static_cast<float>(files.size()));
}

bool FrameAnimation::init(const std::vector<std::string>& files, float totalDuration) {
    files_ = files;
    return initWithDuration(totalDuration);
}

void FrameAnimation::loadFrames() {
    loaded_ = true;
    for (const std::string& file : files_) {
        if (Texture* texture = TextureCache::instance().addImage(file)) {
            frames_.emplace_back(texture);
        }
    }
}

void FrameAnimation::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    if (!loaded_) {
        loadFrames();
    }
    shown_ = -1;
}

void FrameAnimation::update(float t) {
    auto* sprite = dynamic_cast<Sprite*>(target_);
    if (sprite == nullptr || frames_.empty()) {
        return;
    }
    int count = static_cast<int>(frames_.size());
    // The tolerance keeps frame boundaries from slipping a frame late.
    int index = static_cast<int>(t * count + kTimeTolerance);
    index = std::clamp(index, 0, count - 1);
    if (index != shown_) {
        shown_ = index;
        sprite->setDisplayTexture(frames_[static_cast<size_t>(index)].get());
    }
}

FrameAnimation* FrameAnimation::clone() const {
    return create(files_, duration_);
}

}  // namespace engine
