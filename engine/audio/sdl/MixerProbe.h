#pragma once

#include <string>

namespace engine {

// The sound hardware probe behind MixerDevice::openInBackground: runs the
// device's opening away from the frames (a worker thread in a window; at
// once where there is one thread, as in the browser).
class MixerProbe {
  public:
    // Starts `open` (true when the hardware opened; on failure SDL's error
    // text says why). One probe at a time.
    static void start(bool (*open)());
    // Started and not yet finished.
    static bool isRunning();
    // The probe has come to its end: finish() will not wait.
    static bool isDone();
    // Waits for the probe's end; true when the hardware opened, else
    // `failure` holds SDL's reason.
    static bool finish(std::string& failure);
};

}  // namespace engine
