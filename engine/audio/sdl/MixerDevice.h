#pragma once

#include <string>

namespace engine {

// Opens and closes SDL's audio and SDL_mixer for the whole process. With no
// usable audio device (or when asked) it opens SDL's dummy driver instead of
// failing, so decoding and the rest of the game still work.
class MixerDevice {
  public:
    static bool open(bool dummyDriver, std::string& error);
    // Starts probing the sound hardware on a worker thread: on a machine
    // without a sound card the probe takes a tenth of a second, which must
    // not hold up the first frame. No mixer call may be made until
    // finishOpening() says the mixer is open.
    static void openInBackground();
    // Once the probe has ended (or at once with `wait`): true when the mixer
    // is open (the dummy driver when the hardware was not usable), false
    // while the probe still runs or when no driver could be opened
    // (`error` then says why).
    static bool finishOpening(bool wait, std::string& error);
    static bool isOpening();
    static void close();
    static bool isOpen();
    // The SDL audio driver in use ("pulseaudio", "dummy", ...).
    static std::string driverName();

  private:
    static bool openDummy(const char* failure, std::string& error);
};

}  // namespace engine
