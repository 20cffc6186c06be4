#pragma once

#include "dsp/Buffer.h"
#include "dsp/Envelope.h"
#include "dsp/Oscillator.h"

namespace soundgen {

// One pitched sound event: a waveform gliding from one pitch to another
// under an envelope, with optional vibrato. The workhorse of the recipes.
struct Tone {
    Wave wave = Wave::Sine;
    double from = 440.0;   // Hz at the start
    double to = 0.0;       // Hz at the end of `seconds` (0: same as `from`)
    double seconds = 0.2;  // how long the note is held (and the glide lasts)
    Envelope env = Envelope::perc(0.002, 0.2);
    double vibratoHz = 0.0;
    double vibratoCents = 0.0;
    double vibratoDelay = 0.0;  // seconds before the vibrato fades in

    Samples render(int rate) const;
};

}  // namespace soundgen
