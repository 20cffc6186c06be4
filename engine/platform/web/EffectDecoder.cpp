// The browser's effect decoder. The page has one thread: an effect is
// decoded when it is started, one per call, and is finished at once; the
// mixer still takes the effects one at a time, between frames.
#include "engine/audio/sdl/EffectDecoder.h"

namespace engine {

EffectDecoder::EffectDecoder() = default;

EffectDecoder::~EffectDecoder() {
    stopping_ = true;
}

bool EffectDecoder::start(const std::string& name, const std::string& path) {
    if (hasJob_) {
        return false;
    }
    name_ = name;
    path_ = path;
    hasJob_ = true;
    samples_ = EffectSamples::folded(Mix_LoadWAV(path_.c_str()));
    done_ = true;
    return true;
}

bool EffectDecoder::busy() const {
    return hasJob_;
}

std::string EffectDecoder::current() const {
    return hasJob_ ? name_ : std::string();
}

bool EffectDecoder::finished() const {
    return hasJob_ && done_;
}

std::unique_ptr<EffectSamples> EffectDecoder::take() {
    if (!hasJob_) {
        return nullptr;
    }
    std::unique_ptr<EffectSamples> samples = std::move(samples_);
    hasJob_ = false;
    done_ = false;
    return samples;
}

void EffectDecoder::work() {}

}  // namespace engine
