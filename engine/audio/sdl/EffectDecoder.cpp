/*
 * Passes one job at a time between the calling thread and a worker: start() stores the name and
 * path and wakes work(), which decodes with the mutex released, and take() collects the result.
 * hasJob_ stays true from start() to take(), so a decoded effect not yet collected still counts as
 * busy and start() refuses another.
 */
#include "engine/audio/sdl/EffectDecoder.h"

namespace engine {

// worker_ is declared last in the class, so the mutex, conditions and flags exist before the
// thread first uses them.
EffectDecoder::EffectDecoder() : worker_([this] { work(); }) {}

EffectDecoder::~EffectDecoder() {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_all();
    worker_.join();
}

bool EffectDecoder::start(const std::string& name, const std::string& path) {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        if (hasJob_) {
            return false;
        }
        name_ = name;
        path_ = path;
        hasJob_ = true;
        done_ = false;
    }
    wake_.notify_all();
    return true;
}

bool EffectDecoder::busy() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return hasJob_;
}

std::string EffectDecoder::current() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return hasJob_ ? name_ : std::string();
}

bool EffectDecoder::finished() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return hasJob_ && done_;
}

std::unique_ptr<EffectSamples> EffectDecoder::take() {
    std::unique_lock<std::mutex> lock(mutex_);
    if (!hasJob_) {
        return nullptr;
    }
    // done_ is set after a failed decode too, so this wait ends either way.
    doneSignal_.wait(lock, [this] { return done_; });
    std::unique_ptr<EffectSamples> samples = std::move(samples_);
    hasJob_ = false;
    done_ = false;
    return samples;
}

void EffectDecoder::work() {
    std::unique_lock<std::mutex> lock(mutex_);
    while (true) {
        // Without !done_ the worker would decode the same job again while its result waits for
        // take().
        wake_.wait(lock, [this] { return stopping_ || (hasJob_ && !done_); });
        if (stopping_) {
            // SDL keeps per-thread data (a failed load's error text) for
            // threads it did not make: let it go with the thread.
            lock.unlock();
            SDL_TLSCleanup();
            return;
        }
        std::string path = path_;
        lock.unlock();
        std::unique_ptr<EffectSamples> samples = EffectSamples::folded(Mix_LoadWAV(path.c_str()));
        lock.lock();
        samples_ = std::move(samples);
        done_ = true;
        doneSignal_.notify_all();
    }
}

}  // namespace engine
