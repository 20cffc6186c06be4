/*
 * Decodes pictures on a fixed set of worker threads fed from one first-in, first-out queue. A
 * request queues a job and returns it at once; a worker loads the file, runs the prepare callback
 * and stores the outcome in the job, where the requester polls or waits for it. The decoder's
 * mutex guards the queue and the stop flag, while each job has its own mutex for its result.
 */
#include "engine/render/sdl/PictureDecoder.h"

#include <SDL_image.h>

namespace engine {

PictureDecoder::Job::~Job() {
    if (surface_ != nullptr) {
        SDL_FreeSurface(surface_);
    }
}

bool PictureDecoder::Job::done() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return done_;
}

// Ownership moves to the caller and the field is cleared, so a second call returns nullptr and the
// job's destructor frees only a surface nobody took.
SDL_Surface* PictureDecoder::Job::take() {
    std::unique_lock<std::mutex> lock(mutex_);
    doneSignal_.wait(lock, [this] { return done_; });
    SDL_Surface* surface = surface_;
    surface_ = nullptr;
    return surface;
}

PictureDecoder::PictureDecoder(int threads, Prepare prepare) : prepare_(std::move(prepare)) {
    for (int i = 0; i < threads; ++i) {
        workers_.emplace_back([this] { work(); });
    }
}

PictureDecoder::~PictureDecoder() {
    {
        // Set under the mutex, so that a worker between testing its condition and going to sleep
        // cannot miss the wake-up.
        std::lock_guard<std::mutex> lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_all();
    for (std::thread& worker : workers_) {
        worker.join();
    }
    // Jobs never started end as failed, so nobody waits for ever.
    for (auto& job : queue_) {
        std::lock_guard<std::mutex> lock(job->mutex_);
        job->done_ = true;
        job->doneSignal_.notify_all();
    }
}

std::shared_ptr<PictureDecoder::Job> PictureDecoder::request(const std::string& path) {
    auto job = std::make_shared<Job>();
    job->path_ = path;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        queue_.push_back(job);
    }
    wake_.notify_one();
    return job;
}

void PictureDecoder::work() {
    while (true) {
        std::shared_ptr<Job> job;
        {
            std::unique_lock<std::mutex> lock(mutex_);
            wake_.wait(lock, [this] { return stopping_ || !queue_.empty(); });
            // Stopping wins over a non-empty queue: the job in hand is finished, the rest are left
            // to the destructor.
            if (stopping_) {
                break;
            }
            job = queue_.front();
            queue_.pop_front();
        }
        SDL_Surface* decoded = IMG_Load(job->path_.c_str());
        std::string error =
            decoded == nullptr ? std::string("decoding failed: ") + IMG_GetError() : "";
        SDL_Rect kept{0, 0, decoded != nullptr ? decoded->w : 0,
                      decoded != nullptr ? decoded->h : 0};
        SDL_Surface* prepared = decoded != nullptr ? prepare_(decoded, kept) : nullptr;
        if (decoded != nullptr) {
            SDL_FreeSurface(decoded);
            error = prepared == nullptr ? "cannot prepare the picture" : "";
        }
        // The result fields are written before done_ under the job's lock, so whoever has seen
        // done() return true can read error() and kept() without locking.
        std::lock_guard<std::mutex> lock(job->mutex_);
        job->surface_ = prepared;
        job->kept_ = kept;
        job->error_ = std::move(error);
        job->done_ = true;
        job->doneSignal_.notify_all();
    }
    // SDL keeps per-thread data (a failed load's error text) for threads it
    // did not make: let it go with the thread.
    SDL_TLSCleanup();
}

}  // namespace engine
