#pragma once

#include <cstdint>

#include "dsp/Buffer.h"

namespace soundgen {

// The sound palette of the game's music: soft, toy-like and rounded.
enum class Timbre {
    Bell,      // warm chime with a long ring
    Celesta,   // small metal bars, bright
    MusicBox,  // plucked comb tine
    Marimba,   // wooden bars with a mallet knock
    Pluck,     // nylon string / ukulele (plucked string model)
    Flute,     // breathy sine with vibrato
    Bass,      // round plucked bass
    Pad,       // soft detuned strings behind everything
    Kick,      // soft low thump
    Shaker,    // short high noise
    Block,     // wood block
    Snap,      // finger snap
};

// Renders single notes of one timbre.
class Instrument {
  public:
    explicit Instrument(Timbre timbre) : timbre_(timbre) {}

    // `seconds` is how long the note is held; struck timbres ring on
    // naturally. `freq` 0 asks a drum for its own pitch.
    Samples play(double freq, double seconds, float velocity, int rate, std::uint64_t seed) const;

  private:
    Timbre timbre_;
};

}  // namespace soundgen
