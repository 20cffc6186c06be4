#include "engine/audio/sdl/MixerDevice.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <atomic>
#include <thread>

#include "engine/platform/Log.h"

namespace engine {

namespace {

bool g_open = false;
std::thread g_probe;
std::atomic<bool> g_probeDone{false};
bool g_probeOpened = false;  // written by the probe, read after it is joined
std::string g_probeError;    // likewise (SDL's error text is per thread)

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
    g_probeDone = false;
    g_probe = std::thread([] {
        g_probeOpened = openMixer();
        g_probeError = g_probeOpened ? "" : Mix_GetError();
        // SDL keeps per-thread data (its error text) for threads it did not
        // make; this one ends here, so that data goes now.
        SDL_TLSCleanup();
        g_probeDone = true;
    });
}

bool MixerDevice::isOpening() {
    return g_probe.joinable();
}

bool MixerDevice::finishOpening(bool wait, std::string& error) {
    if (!isOpening()) {
        return g_open;
    }
    if (!wait && !g_probeDone) {
        return false;
    }
    g_probe.join();
    if (g_probeOpened) {
        g_open = true;
        return true;
    }
    // The dummy driver opens at once; the hint is set here, on the main thread.
    return openDummy(g_probeError.c_str(), error);
}

// `failure`: why the real device could not be opened (nullptr: not tried).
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
    std::string ignored;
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
