#pragma once

#include <string_view>
#include <vector>

namespace soundgen {

// One note (or chord) of a part, in beats from the start of the piece.
struct Note {
    double beat = 0.0;
    double beats = 1.0;
    std::vector<double> freqs;  // Hz; a single 0 for an unpitched hit
    float velocity = 0.8f;
};

// A parsed part: its notes and its length in beats (trailing rests count).
struct Melody {
    std::vector<Note> notes;
    double beats = 0.0;
};

// A tiny text notation for tunes, so music recipes read like sheet music:
//
//   "c5 e5 g5:2 | r:1 c5+e5+g5:0.5! [a4:0.5 b4]x2 x:0.25?"
//
// - a note is a letter a-g, an optional # or b, and an octave (c4 = middle C);
//   `x` is an unpitched hit (drums) and `r` a rest; `+` joins notes to a chord;
// - `:n` sets the length in beats (it carries over to the following notes);
// - `!` plays a note accented, `?` softly;
// - `[ ... ]xN` repeats a group N times; `|` bar lines are only for the eye.
class Score {
  public:
    // Throws std::invalid_argument naming the token it cannot read.
    static Melody parse(std::string_view text, int transposeSemitones = 0);
    static double frequency(std::string_view noteName);  // "a4" -> 440
};

}  // namespace soundgen
