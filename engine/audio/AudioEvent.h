#pragma once

#include <string>

namespace engine {

// One call to the audio engine as recorded in its event log.
struct AudioEvent {
    double time = 0;     // director time (virtual seconds)
    std::string file;    // "" for calls without a file
    std::string action;  // the call: "playEffect", "stopBackgroundMusic", ...
    unsigned id = 0;     // effect id, 0 for music and calls without one
    bool loop = false;   // play calls: looping
};

}  // namespace engine
