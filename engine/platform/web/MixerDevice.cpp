// The browser's mixer device. The page has one thread, so the device opens
// at once instead of on a worker; the browser keeps its sound suspended
// until the first touch or click, when SDL resumes it.
#include "engine/audio/sdl/MixerDevice.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include "engine/platform/Log.h"

namespace engine {

namespace {

bool g_open = false;

bool openMixer() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        return false;
    }
    if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    return true;
}

}  // namespace

bool MixerDevice::open(bool dummyDriver, std::string& error) {
    if (g_open) {
        return true;
    }
    Mix_Init(MIX_INIT_OGG);
    if (!dummyDriver && openMixer()) {
        g_open = true;
        return true;
    }
    return openDummy(dummyDriver ? nullptr : Mix_GetError(), error);
}

void MixerDevice::openInBackground() {
    std::string error;
    if (!open(false, error)) {
        logDebug(Log::defaultTag(), "audio: %s; sound is off", error.c_str());
    }
}

bool MixerDevice::isOpening() {
    return false;
}

bool MixerDevice::finishOpening(bool, std::string&) {
    return g_open;
}

bool MixerDevice::openDummy(const char* failure, std::string& error) {
    if (failure != nullptr) {
        logDebug(Log::defaultTag(), "audio: no device (%s); using the dummy driver", failure);
    }
    SDL_SetHint(SDL_HINT_AUDIODRIVER, "dummy");
    if (!openMixer()) {
        error = std::string("cannot open the mixer: ") + Mix_GetError();
        Mix_Quit();
        return false;
    }
    g_open = true;
    return true;
}

void MixerDevice::close() {
    if (!g_open) {
        return;
    }
    Mix_HaltChannel(-1);
    Mix_HaltMusic();
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    g_open = false;
}

bool MixerDevice::isOpen() {
    return g_open;
}

std::string MixerDevice::driverName() {
    const char* name = SDL_GetCurrentAudioDriver();
    return name != nullptr ? name : "";
}

}  // namespace engine
