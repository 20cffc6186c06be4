// The browser's picture decoder. The page has one thread: a request decodes
// at once, and its job is done when it is handed back. The pending-load path
// of the texture cache stays the same as in the desktop window.
#include "engine/render/sdl/PictureDecoder.h"

#include <SDL_image.h>

namespace engine {

PictureDecoder::Job::~Job() {
    if (surface_ != nullptr) {
        SDL_FreeSurface(surface_);
    }
}

bool PictureDecoder::Job::done() const {
    return done_;
}

SDL_Surface* PictureDecoder::Job::take() {
    SDL_Surface* surface = surface_;
    surface_ = nullptr;
    return surface;
}

PictureDecoder::PictureDecoder(int /*threads*/, Prepare prepare) : prepare_(std::move(prepare)) {}

PictureDecoder::~PictureDecoder() {
    stopping_ = true;  // nothing is queued: every job was done when asked
}

std::shared_ptr<PictureDecoder::Job> PictureDecoder::request(const std::string& path) {
    auto job = std::make_shared<Job>();
    job->path_ = path;
    SDL_Surface* decoded = IMG_Load(path.c_str());
    if (decoded != nullptr) {
        job->kept_ = SDL_Rect{0, 0, decoded->w, decoded->h};
    }
    job->surface_ = decoded != nullptr ? prepare_(decoded, job->kept_) : nullptr;
    if (decoded == nullptr) {
        job->error_ = std::string("decoding failed: ") + IMG_GetError();
    } else {
        SDL_FreeSurface(decoded);
        job->error_ = job->surface_ == nullptr ? "cannot prepare the picture" : "";
    }
    job->done_ = true;
    return job;
}

void PictureDecoder::work() {}

}  // namespace engine
