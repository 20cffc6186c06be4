#pragma once

#include <string>

namespace engine {

// Opens and closes SDL's audio and SDL_mixer for the whole process. With no
// usable audio device (or when asked) it opens SDL's dummy driver instead of
// failing, so decoding and the rest of the game still work.
class MixerDevice {
  public:
    static bool open(bool dummyDriver, std::string& error);
    static void close();
    static bool isOpen();
    // The SDL audio driver in use ("pulseaudio", "dummy", ...).
    static std::string driverName();
};

}  // namespace engine
