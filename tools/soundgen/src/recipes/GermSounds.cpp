// The germs: eleven silly noises for germs that are brushed or sprayed away.
#include <cmath>

#include "Catalog.h"
#include "dsp/Noise.h"
#include "music/Instrument.h"
#include "music/Score.h"
#include "recipes/RecipeKit.h"
#include "recipes/Recipes.h"

namespace soundgen {

using namespace kit;

namespace {

// Mixes the listed parts into one new mono buffer, each starting at its own time in seconds. There
// is no gain per part, so a quieter layer has to go through scaled() before it is listed.
Buffer with(std::initializer_list<std::pair<Samples, double>> parts) {
    Buffer b = Buffer::mono(kRate);
    for (const auto& [s, at] : parts)
        b.add(s, at);
    return b;
}

// Takes the samples by value, so the gain changes a copy and the caller's own stay as they were.
Samples scaled(Samples s, float g) {
    for (float& v : s)
        v *= g;
    return s;
}

// "Pyuuu": a falling whistle.
Buffer germWhistle() {
    return with(
        {{render(Tone{Wave::Sine, 1800, 500, 0.4, Envelope::perc(0.003, 0.55), 12, 50}), 0.0}});
}

// "Pop": a germ bursts like a bubble.
Buffer germPop() {
    // The tone climbs more than two octaves in 0.025 s, which makes it a pop rather than a
    // whistle; the short noise click sharpens its start.
    return with({{render(Tone{Wave::Sine, 300, 1400, 0.025, Envelope::perc(0.001, 0.08)}), 0.0},
                 {scaled(render(NoiseBurst{NoiseColor::White, 0.0, Envelope::perc(0.0005, 0.01), 2,
                                           true, FilterType::Highpass, 2000}),
                         0.4f),
                  0.0}});
}

// "Boing": a springy wobble.
Buffer germBoing() {
    // The triangle runs an octave above the sine at both ends (480 over 240, 400 over 200) with
    // the same wobble figures, so the two layers bend together.
    return with(
        {{render(Tone{Wave::Sine, 240, 200, 0.5, Envelope::perc(0.002, 0.7), 9, 300}), 0.0},
         {scaled(render(Tone{Wave::Triangle, 480, 400, 0.5, Envelope::perc(0.002, 0.3), 9, 300}),
                 0.2f),
          0.0}});
}

// "Splat": a squashy smack.
Buffer germSplat() {
    // The lowpass closes from 2400 to 300 while the tone drops from 220 to 60, so both layers sink
    // at once.
    return with(
        {{render(NoiseBurst{NoiseColor::Pink, 0.05, Envelope::perc(0.001, 0.3), 4, true,
                            FilterType::Lowpass, 2400, 300, 1.2}),
          0.0},
         {scaled(render(Tone{Wave::Sine, 220, 60, 0.12, Envelope::perc(0.002, 0.2)}), 0.7f), 0.0}});
}

// "Hee-hee-hee": a squeaky giggle.
Buffer germGiggle() {
    Buffer b = Buffer::mono(kRate);
    for (int i = 0; i < 5; ++i) {
        // The odd chirps are raised by 60 while the whole line sinks by 30 a step: 950, 980, 890,
        // 920, 830.
        const double f = 950 + 60 * (i % 2) - 30 * i;
        Samples chirp =
            render(Tone{Wave::Square, f, f * 1.25, 0.06, Envelope::adsr(0.003, 0.03, 0.6, 0.03)});
        chirp = filtered(chirp, FilterType::Bandpass, 2600, 1.6);
        b.add(chirp, 0.1 * i, 1.0f - 0.1f * i);
    }
    return b;
}

// "Fzzzt": the germ fizzles away.
Buffer germFizzle() {
    Buffer b = Buffer::mono(kRate);
    b.add(render(NoiseBurst{NoiseColor::White, 0.4, Envelope::adsr(0.003, 0.2, 0.6, 0.1), 6, true,
                            FilterType::Bandpass, 5500, 1500, 3.0}),
          0.0, 1.0f);
    // The fixed seed sets where the crackles fall; changing it, or the number of draws, moves
    // them.
    Noise when(60);
    for (int i = 0; i < 12; ++i) {
        // Seeds 61 to 72 give each crackle its own noise.
        b.add(render(NoiseBurst{NoiseColor::White, 0.0, Envelope::perc(0.0005, 0.008),
                                std::uint64_t(61 + i), true, FilterType::Highpass, 3000}),
              when.uniform(0.0, 0.45), 0.5f);
    }
    return b;
}

// "Bloop-bloop-bloop": sinking bubbles.
Buffer germBloop() {
    Buffer b = Buffer::mono(kRate);
    const double starts[] = {760, 560, 400};
    for (int i = 0; i < 3; ++i) {
        // Each bubble falls to 55% of its start (760 to 418), and the next one starts above that
        // point, at 560.
        b.add(render(
                  Tone{Wave::Sine, starts[i], starts[i] * 0.55, 0.08, Envelope::perc(0.002, 0.14)}),
              0.13 * i, 1.0f);
    }
    return b;
}

// "Poof": a little cloud and a glint.
Buffer germPoof() {
    Buffer b = Buffer::mono(kRate);
    b.add(render(NoiseBurst{NoiseColor::Pink, 0.12, Envelope::adsr(0.004, 0.15, 0.4, 0.25), 8, true,
                            FilterType::Lowpass, 700, 3500, 0.9}),
          0.0, 1.0f);
    b.add(Instrument(Timbre::Celesta).play(Score::frequency("e7"), 0.1, 0.6f, kRate, 80), 0.12,
          0.4f);
    return b;
}

// "Pbbbt": a rude raspberry.
Buffer germRaspberry() {
    Samples buzz = render(Tone{Wave::Saw, 115, 95, 0.38, Envelope::adsr(0.005, 0.1, 0.8, 0.08)});
    // One gain value per sample of the buzz, so both must have the same length.
    Samples flutter(buzz.size());
    for (std::size_t i = 0; i < flutter.size(); ++i) {
        // The gain swings between 0.2 and 1.0, 28 times a second, so the buzz flutters without
        // ever falling silent.
        flutter[i] = float(0.6 + 0.4 * std::sin(2.0 * M_PI * 28.0 * double(i) / kRate));
    }
    return with({{filtered(times(buzz, flutter), FilterType::Lowpass, 1500, 1.2), 0.0}});
}

// "Eek!": a squeal.
Buffer germEek() {
    // The pitch rises from 1200 to 2600, so the fundamental climbs into the band around 2500 as
    // the squeal goes on.
    Samples squeal = render(
        Tone{Wave::Square, 1200, 2600, 0.18, Envelope::adsr(0.003, 0.05, 0.7, 0.06), 14, 40});
    return with({{filtered(squeal, FilterType::Bandpass, 2500, 1.5), 0.0}});
}

// "Wah-wah-waaah": the germs lose, on a sad little horn.
Buffer germDefeat() {
    Buffer b = Buffer::mono(kRate);
    // Each row holds start time, frequency and length; the pitches step down by semitones.
    const double notes[][3] = {{0.0, 392.0, 0.22}, {0.28, 370.0, 0.22}, {0.56, 349.2, 0.55}};
    for (const auto& n : notes) {
        // Only the last note, 0.55 long, passes the 0.3 test and gets the wobble; each note also
        // sags by 2%.
        Samples horn =
            render(Tone{Wave::Saw, n[1], n[1] * 0.98, n[2], Envelope::adsr(0.004, 0.1, 0.8, 0.1),
                        5.5, n[2] > 0.3 ? 25.0 : 0.0});
        // Filters the horn in place, so it has to come before the note is mixed in.
        Biquad::sweep(horn, FilterType::Lowpass, kRate, 500, 1800, 2.0);  // "wah"
        b.add(horn, n[0], 0.8f);
    }
    return b;
}

}  // namespace

void addGermSounds(Catalog& c) {
    // The order here sets the file numbers: germWhistle becomes baikin_1 and germDefeat baikin_11,
    // so inserting an entry renames those after it.
    Buffer (*const recipes[])() = {germWhistle,   germPop,    germBoing, germSplat,
                                   germGiggle,    germFizzle, germBloop, germPoof,
                                   germRaspberry, germEek,    germDefeat};
    int n = 1;
    for (auto* make : recipes) {
        // The boings and bloops live low: a presence layer keeps them on
        // small speakers.
        c.add(effect("baikin_" + std::to_string(n++) + ".ogg", [make] {
            // The lambda holds its own copy of the function pointer, so it still works after the
            // loop variable is gone.
            Buffer b = make();
            b.channel(0) = withPresence(b.channel(0), 2.0f);
            return b;
        }));
    }
}

}  // namespace soundgen
