#include "engine/audio/sdl/MixerProbe.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <atomic>
#include <thread>

namespace engine {

namespace {
std::thread g_probe;
std::atomic<bool> g_done{false};
bool g_opened = false;  // written by the probe, read after it is joined
std::string g_failure;  // likewise (SDL's error text is per thread)
}  // namespace

void MixerProbe::start(bool (*open)()) {
    if (g_probe.joinable()) {
        return;
    }
    g_done = false;
    g_probe = std::thread([open] {
        g_opened = open();
        g_failure = g_opened ? "" : Mix_GetError();
        // SDL keeps per-thread data (its error text) for threads it did not
        // make; this one ends here, so that data goes now.
        SDL_TLSCleanup();
        g_done = true;
    });
}

bool MixerProbe::isRunning() {
    return g_probe.joinable();
}

bool MixerProbe::isDone() {
    return g_done;
}

bool MixerProbe::finish(std::string& failure) {
    if (g_probe.joinable()) {
        g_probe.join();
    }
    failure = g_failure;
    return g_opened;
}

}  // namespace engine
