#include "engine/platform/sdl/ShellSession.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstdlib>

#include "engine/audio/AudioEngine.h"
#include "engine/audio/sdl/MixerDevice.h"
#include "engine/audio/sdl/SdlMixerAudio.h"
#include "engine/audio/sdl/VirtualTimeAudio.h"
#include "engine/io/FileUtils.h"
#include "engine/platform/AppIdentity.h"
#include "engine/platform/Language.h"
#include "engine/platform/Log.h"
#include "engine/platform/Random.h"
#include "engine/platform/ViewFit.h"
#include "engine/platform/sdl/SdlOutput.h"
#include "engine/render/sdl/SdlImageLoader.h"
#include "engine/render/sdl/SdlRenderer.h"
#include "engine/scene/Director.h"
#include "engine/scene/TextureCache.h"
#include "engine/ui/Label.h"
#include "engine/ui/sdl/SdlFontBackend.h"

namespace engine {

ShellSession::ShellSession(const ShellOptions& options, std::string resourceRoot)
    : options_(options), root_(std::move(resourceRoot)) {}

ShellSession::~ShellSession() {
    close();
}

SdlRenderer& ShellSession::renderer() {
    return output_->renderer();
}

void ShellSession::applyOptions() {
    if (options_.seed) {
        Random::seedSecure(*options_.seed);
        Random::srand48(static_cast<long>(*options_.seed));
        std::srand(*options_.seed);
    }
    if (options_.language) {
        Language::setOverride(*options_.language == "ja" ? Language::Japanese : Language::Other);
    }
    FileUtils::instance().setResourceRoot(root_);
}

bool ShellSession::open(std::string& error) {
    if (options_.headless) {
        // Headless never needs a display or a sound card.
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
    }
    if (SDL_Init(SDL_INIT_EVENTS | SDL_INIT_TIMER) != 0) {
        error = std::string("cannot start SDL: ") + SDL_GetError();
        return false;
    }
    sdlStarted_ = true;
    IMG_Init(IMG_INIT_PNG);
    Size frame(static_cast<float>(options_.width), static_cast<float>(options_.height));
    if (options_.headless) {
        output_ =
            SdlOutput::openHeadless(options_.width, options_.height, options_.renderer, error);
    } else {
        WindowRequest request{AppIdentity::current().windowTitle, options_.width, options_.height,
                              options_.sizeGiven, options_.fullscreen};
        output_ = SdlOutput::openWindow(request, options_.renderer, error);
        if (output_) {
            // Laid out for the shape the window opened with; the shells
            // lay the game out again when the window's shape changes.
            frame = output_->fitView(ViewFit::layoutFrame(output_->outputSize()));
        }
    }
    if (!output_) {
        return false;
    }
    Log::info(Log::defaultTag(), "renderer %s, %gx%g%s", renderer().driverName().c_str(),
              frame.width, frame.height,
              renderer().blend().premultiplied() ? ", premultiplied alpha" : "");
    applyOptions();
    layout_ = frame;
    Director& director = Director::instance();
    director.setFrameSize(frame.width, frame.height);
    director.setRenderer(&renderer());
    renderer().setFrameSource([] { Director::instance().drawScene(); });
    images_ = std::make_unique<SdlImageLoader>(renderer().blend());
    // Pictures are decoded on worker threads so that building a scene does
    // not stop the frames: sizes come from the files' headers at once, and
    // whatever draws a picture first waits for it, so a headless shot shows
    // the same pixels as a decode in place.
    images_->setDecodeInBackground(true);
    TextureCache::instance().setImageLoader(images_.get());
    fonts_ = std::make_unique<SdlFontBackend>();
    fonts_->attach(&renderer().blend());
    renderer().setFontBackend(fonts_.get());
    Label::setFontBackend(fonts_.get());
    installAudio();
    return true;
}

void ShellSession::relayoutFor(Size window) {
    layout_ = output_->fitView(ViewFit::layoutFrame(window));
    logDebug(Log::defaultTag(), "laid out for %gx%g", layout_.width, layout_.height);
    Director::instance().setFrameSize(layout_.width, layout_.height);
}

void ShellSession::installAudio() {
    if (!options_.headless) {
        // The window's mixer opens while the first frames are drawn.
        MixerDevice::openInBackground();
        AudioEngine::install(std::make_unique<SdlMixerAudio>());
        return;
    }
    std::string problem;
    if (!MixerDevice::open(options_.headless, problem)) {
        Log::error(Log::defaultTag(), "audio: %s; sound is off", problem.c_str());
        return;
    }
    AudioEngine::install(std::make_unique<VirtualTimeAudio>());
}

void ShellSession::close() {
    if (!sdlStarted_) {
        return;
    }
    // Scenes hold textures, textures belong to the renderer: scenes go first.
    Director::instance().reset();
    AudioEngine::install(nullptr);
    MixerDevice::close();
    TextureCache::instance().removeAll();
    TextureCache::instance().setImageLoader(nullptr);
    Label::setFontBackend(nullptr);
    Director::instance().setRenderer(nullptr);
    if (output_) {
        renderer().setFontBackend(nullptr);
    }
    fonts_.reset();
    images_.reset();
    output_.reset();
    IMG_Quit();
    SDL_Quit();
    sdlStarted_ = false;
}

}  // namespace engine
