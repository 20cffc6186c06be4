/*
 * Brings up the one mixer of the process, either directly in open() or through a probe started by
 * openInBackground() and completed by finishOpening(). Both ways fall back to openDummy() when the
 * hardware fails. g_open is set only once a mixer is open, and close() reverses the whole start.
 */
#include "engine/audio/sdl/MixerDevice.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include "engine/audio/sdl/MixerProbe.h"
#include "engine/platform/Log.h"

namespace engine {

namespace {

bool g_open = false;

// Also run by the probe on its own thread, so it leaves g_open alone. A failed open shuts SDL
// audio down again, so that the next try can choose another driver.
bool openMixer() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        return false;
    }
    // A buffer of 1024 frames at 44100 Hz lasts about 23 ms.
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
    if (isOpening()) {
        return finishOpening(true, error);
    }
    Mix_Init(MIX_INIT_OGG);
    if (!dummyDriver && openMixer()) {
        g_open = true;
        return true;
    }
    return openDummy(dummyDriver ? nullptr : Mix_GetError(), error);
}

void MixerDevice::openInBackground() {
    if (g_open || isOpening()) {
        return;
    }
    Mix_Init(MIX_INIT_OGG);
    MixerProbe::start(openMixer);
}

bool MixerDevice::isOpening() {
    return MixerProbe::isRunning();
}

bool MixerDevice::finishOpening(bool wait, std::string& error) {
    // With no probe pending the answer is just the current state, so repeated calls are harmless.
    if (!isOpening()) {
        return g_open;
    }
    if (!wait && !MixerProbe::isDone()) {
        return false;
    }
    std::string failure;
    if (MixerProbe::finish(failure)) {
        g_open = true;
        return true;
    }
    // The dummy driver opens at once; the hint is set here, on the main thread.
    return openDummy(failure.c_str(), error);
}

// `failure`: why the real device could not be opened (nullptr: not tried).
bool MixerDevice::openDummy(const char* failure, std::string& error) {
    if (failure != nullptr) {
        Log::warn(Log::defaultTag(), "audio: no device (%s); using the dummy driver", failure);
    }
    // SDL reads this hint when its audio starts, so it must be set before openMixer().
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
    std::string ignored;
    // A probe still running is joined first, so its thread cannot be opening the mixer while it is
    // closed here.
    finishOpening(true, ignored);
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
