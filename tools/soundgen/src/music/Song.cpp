/*
 * Renders every note of every part into one stereo buffer at its beat, then fixes the length and
 * adds the reverb. The seed starts both the velocity variation and a counter that gives each
 * pitch, even within a chord, its own noise. Adding a note therefore shifts the seeds of the notes
 * rendered after it.
 */
#include "music/Song.h"

#include <algorithm>

#include "dsp/Mastering.h"
#include "dsp/Noise.h"
#include "music/Score.h"

namespace soundgen {

double Song::seconds() const {
    double length = beats;
    if (length <= 0.0) {
        for (const Part& p : parts)
            length = std::max(length, Score::parse(p.score).beats);
    }
    return length * 60.0 / bpm;
}

Buffer Song::render(int rate) const {
    const double secondsPerBeat = 60.0 / bpm;
    const double length = seconds();
    Buffer out = Buffer::stereo(rate, length);
    std::uint64_t noteSeed = seed;
    Noise feel(seed);  // a touch of uneven velocity, as a player would
    for (const Part& part : parts) {
        const Instrument instrument(part.timbre);
        const Melody melody = Score::parse(part.score, part.transpose);
        for (const Note& note : melody.notes) {
            const float velocity = note.velocity * float(feel.uniform(0.9, 1.0));
            for (double f : note.freqs) {
                const Samples s =
                    instrument.play(f, note.beats * secondsPerBeat, velocity, rate, ++noteSeed);
                out.add(s, note.beat * secondsPerBeat, part.gain, part.pan);
            }
        }
    }
    // The length is settled before the reverb runs: a loop must be as long as the piece for its
    // tail to meet the beginning, and a one-shot needs the extra samples to ring into.
    if (loop) {
        Mastering::wrapTail(out, length);
        Reverb::apply(out, reverb, true);
    } else {
        out.resizeSeconds(length + tail);
        Reverb::apply(out, reverb, false);
    }
    return out;
}

}  // namespace soundgen
