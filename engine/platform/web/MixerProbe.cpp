// The browser's mixer probe. The page has one thread, so the device opens at
// once instead of on a worker; the browser keeps its sound suspended until
// the first touch or click, when SDL resumes it.
#include "engine/audio/sdl/MixerProbe.h"

#include <SDL_mixer.h>

namespace engine {

namespace {
bool g_running = false;
bool g_opened = false;
std::string g_failure;
}  // namespace

void MixerProbe::start(bool (*open)()) {
    if (g_running) {
        return;
    }
    g_opened = open();
    g_failure = g_opened ? "" : Mix_GetError();
    g_running = true;
}

bool MixerProbe::isRunning() {
    return g_running;
}

bool MixerProbe::isDone() {
    return true;
}

bool MixerProbe::finish(std::string& failure) {
    g_running = false;
    failure = g_failure;
    return g_opened;
}

}  // namespace engine
