#pragma once

#include <SDL.h>

#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace engine {

// Decodes picture files on worker threads. Each request gives a job whose
// surface is ready when done() says so; wait() blocks until then. The work
// (file reading, PNG decoding and `prepare`, e.g. premultiplying) happens
// on the workers; textures are made by whoever takes the surface, on the
// renderer's thread.
class PictureDecoder {
  public:
    class Job {
      public:
        ~Job();
        bool done() const;
        // Waits for the decode; the prepared surface (now owned by the
        // caller) or nullptr when the file could not be decoded.
        SDL_Surface* take();
        // Why the file could not be decoded (after done(); "" when it was).
        const std::string& error() const { return error_; }
        // Which part of the picture the surface holds (after done()): the
        // whole picture unless `prepare` cut it.
        const SDL_Rect& kept() const { return kept_; }

      private:
        friend class PictureDecoder;
        std::string path_;
        mutable std::mutex mutex_;
        std::condition_variable doneSignal_;
        bool done_ = false;
        SDL_Surface* surface_ = nullptr;
        std::string error_;
        SDL_Rect kept_{0, 0, 0, 0};
    };

    // `prepare` turns the decoded surface into the one to upload (it owns
    // neither; nullptr on failure) and sets `kept` to the part of the picture
    // that one holds (the whole picture when it leaves it be); it runs on the workers.
    using Prepare = std::function<SDL_Surface*(SDL_Surface* decoded, SDL_Rect& kept)>;
    PictureDecoder(int threads, Prepare prepare);
    ~PictureDecoder();
    PictureDecoder(const PictureDecoder&) = delete;
    PictureDecoder& operator=(const PictureDecoder&) = delete;

    std::shared_ptr<Job> request(const std::string& path);

  private:
    void work();

    Prepare prepare_;
    std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<std::shared_ptr<Job>> queue_;
    bool stopping_ = false;
    std::vector<std::thread> workers_;
};

}  // namespace engine
