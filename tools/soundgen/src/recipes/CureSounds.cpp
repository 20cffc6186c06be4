// The heal sequence: a chime per light, a fanfare for the last cure and a
// soft fall when the lights go out.
#include <cmath>

#include "Catalog.h"
#include "music/Instrument.h"
#include "music/Score.h"
#include "recipes/RecipeKit.h"
#include "recipes/Recipes.h"

namespace soundgen {

using namespace kit;

namespace {

Samples shimmer(double seconds, std::uint64_t seed) {
    return render(NoiseBurst{NoiseColor::White, seconds, Envelope::adsr(0.005, seconds, 0.3, 0.6),
                             seed, true, FilterType::Highpass, 7000, 9000, 0.7});
}

// Light n of five: a quick harp run up (a fifth, a third) into one bell
// note, each light a step higher (pentatonic, so the five together make a
// happy chord), with a sparkle on top: a little "you did it!".
Buffer cureChime(const char* note, std::uint64_t seed) {
    Buffer b = Buffer::mono(kRate);
    const double f = Score::frequency(note);
    const Instrument harp(Timbre::Pluck);
    const double run[] = {f / 1.5, f / 1.26};
    for (int i = 0; i < 2; ++i)
        b.add(harp.play(run[i], 0.12, 0.7f, kRate, seed + 3 + i), 0.055 * i, 0.45f);
    const double at = 0.11;
    b.add(Instrument(Timbre::Bell).play(f, 0.45, 0.9f, kRate, seed), at, 0.8f);
    b.add(Instrument(Timbre::Celesta).play(f * 2, 0.3, 0.6f, kRate, seed + 1), at, 0.3f);
    b.add(Instrument(Timbre::Celesta).play(f * 3, 0.2, 0.5f, kRate, seed + 5), at + 0.09, 0.18f);
    b.add(shimmer(0.35, seed + 2), at, 0.07f);
    return b;
}

Samples brass(double freq, double seconds) {
    Samples s = render(Tone{Wave::Saw, freq, freq, seconds, Envelope::adsr(0.02, 0.15, 0.8, 0.2),
                            5.5, seconds > 0.5 ? 18.0 : 0.0, 0.3});
    Biquad::sweep(s, FilterType::Lowpass, kRate, 3200, 1400, 0.8);
    return s;
}

// The last cure: "ta-da-daaa!" on horns and bells.
Buffer fanfare() {
    Buffer b = Buffer::mono(kRate);
    const char* chords[][3] = {{"g4", "b4", "d5"}, {"g4", "b4", "d5"}, {"c5", "e5", "g5"}};
    const double times[] = {0.0, 0.16, 0.32};
    const double lengths[] = {0.1, 0.1, 1.0};
    for (int i = 0; i < 3; ++i) {
        for (const char* n : chords[i])
            b.add(brass(Score::frequency(n), lengths[i]), times[i], 0.3f);
    }
    const Instrument bell(Timbre::Bell);
    const char* run[] = {"c6", "e6", "g6", "c7"};
    for (int i = 0; i < 4; ++i) {
        b.add(bell.play(Score::frequency(run[i]), 0.3, 0.8f, kRate, 60 + i), 0.32 + 0.08 * i,
              0.35f);
    }
    b.add(shimmer(0.9, 66), 0.32, 0.12f);
    return b;
}

// The lights go out one after another: five falling notes and a soft swoop.
Buffer lightsOut() {
    Buffer b = Buffer::mono(kRate);
    const Instrument celesta(Timbre::Celesta);
    const char* notes[] = {"a6", "g6", "e6", "d6", "c6"};
    const double times[] = {0.0, 0.2, 0.4, 0.6, 0.7};
    for (int i = 0; i < 5; ++i) {
        b.add(celesta.play(Score::frequency(notes[i]), 0.1, 0.7f, kRate, 70 + i), times[i], 0.6f);
    }
    Samples swoop = render(Tone{Wave::Sine, 900, 250, 0.7, Envelope::adsr(0.01, 0.3, 0.6, 0.3)});
    b.add(filtered(swoop, FilterType::Lowpass, 1200), 0.0, 0.15f);
    return b;
}

// A healing sparkle: a harp-like run up and a bell on top.
Buffer healSparkle() {
    Buffer b = Buffer::mono(kRate);
    const Instrument harp(Timbre::Pluck);
    const char* run[] = {"c5", "d5", "e5", "g5", "a5", "c6", "d6", "e6", "g6", "a6", "c7"};
    for (int i = 0; i < 11; ++i) {
        b.add(harp.play(Score::frequency(run[i]), 0.3, 0.7f, kRate, 300 + i), 0.045 * i, 0.5f);
    }
    b.add(Instrument(Timbre::Bell).play(Score::frequency("c7"), 0.4, 0.8f, kRate, 320), 0.5, 0.4f);
    b.add(shimmer(0.8, 321), 0.2, 0.08f);
    return b;
}

}  // namespace

void addCureSounds(Catalog& c) {
    const char* notes[] = {"c6", "d6", "e6", "g6", "a6"};
    for (int i = 0; i < 5; ++i) {
        const char* note = notes[i];
        const std::uint64_t seed = 500 + 10 * i;
        c.add(withRole(SoundRole::Cure, effect("cure" + std::to_string(i + 1) + ".ogg",
                                               [note, seed] { return cureChime(note, seed); })));
    }
    c.add(withRole(SoundRole::Fanfare, effect("cure6_1.ogg", fanfare)));
    c.add(withRole(SoundRole::Cure, effect("cure6_2.ogg", lightsOut)));
    c.add(withRole(SoundRole::Cure, effect("30_heal_01.ogg", healSparkle)));
}

}  // namespace soundgen
