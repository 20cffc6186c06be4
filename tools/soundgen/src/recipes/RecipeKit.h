#pragma once

#include <functional>
#include <string>

#include "SoundRecipe.h"
#include "dsp/Biquad.h"
#include "dsp/Buffer.h"
#include "dsp/Envelope.h"
#include "dsp/NoiseBurst.h"
#include "dsp/Tone.h"

// Small helpers shared by the recipe files.
namespace soundgen::kit {

constexpr int kRate = 44100;  // effects and music; voices keep espeak's rate

SoundRecipe effect(const std::string& name, std::function<Buffer()> make);
SoundRecipe music(const std::string& name, std::function<Buffer()> make);
SoundRecipe loop(const std::string& name, std::function<Buffer()> make);
// The same recipe, levelled as `role` (see SoundRole).
SoundRecipe withRole(SoundRole role, SoundRecipe recipe);

// Adds a presence layer: harmonics of the sound's low part, above 500 Hz,
// so that a thump or hum still reads on a phone or tablet speaker that
// cannot play its fundamental. `amount` is the layer's gain.
Samples withPresence(Samples s, float amount);

// A tone or burst rendered at the effect rate.
inline Samples render(const Tone& t) {
    return t.render(kRate);
}
inline Samples render(const NoiseBurst& n) {
    return n.render(kRate);
}

// Filters a copy of `s`.
Samples filtered(Samples s, FilterType type, double freqHz, double q = 0.7071);
// Multiplies `s` sample by sample with `by` (ring modulation, tremolo).
Samples times(Samples s, const Samples& by);
// A struck metal object: inharmonic sine partials over `base` Hz.
Samples metal(double base, double decay, std::uint64_t seed);
// A water drop: a quick upward-gliding sine "plip".
Samples droplet(double fromHz, double toHz, double seconds);

}  // namespace soundgen::kit
