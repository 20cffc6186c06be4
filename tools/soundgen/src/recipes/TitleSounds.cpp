// The title story: the owl flies off at night, the rooster greets the
// sun; and the roulette tick of the title screen.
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

// Shapes a buzzy source into a vowel with three formant resonances.
Samples vowel(const Samples& source, double f1, double f2, double f3) {
    Samples out(source.size(), 0.0f);
    const double formants[][2] = {{f1, 1.0}, {f2, 0.6}, {f3, 0.25}};
    for (const auto& [f, g] : formants) {
        Samples band = filtered(source, FilterType::Bandpass, f, 6.0);
        for (std::size_t i = 0; i < out.size(); ++i)
            out[i] += float(g) * band[i];
    }
    return out;
}

// "Hoo... hoo-hoo", then three wing beats as the owl takes off.
Buffer owl() {
    Buffer b = Buffer::mono(kRate);
    const double hoots[][2] = {{0.0, 0.38}, {0.62, 0.16}, {0.86, 0.5}};
    for (const auto& [at, length] : hoots) {
        Samples hoot = render(Tone{Wave::Sine, 400, 360, length,
                                   Envelope::adsr(0.004, 0.1, 0.8, 0.12), 5.0, 15.0, 0.1});
        Samples breath =
            render(NoiseBurst{NoiseColor::Pink, length, Envelope::adsr(0.02, 0.1, 0.6, 0.1), 1,
                              true, FilterType::Bandpass, 800, 0, 2.0});
        b.add(hoot, at, 0.8f);
        b.add(breath, at, 0.15f);
    }
    for (int i = 0; i < 3; ++i) {
        b.add(render(NoiseBurst{NoiseColor::Pink, 0.06, Envelope::adsr(0.02, 0.05, 0.5, 0.1),
                                std::uint64_t(10 + i), true, FilterType::Lowpass, 900, 400, 0.8}),
              1.55 + 0.22 * i, 0.45f);
    }
    b.channel(0) = withPresence(b.channel(0), 1.5f);  // the hoot sits under 500 Hz
    return b;
}

// The rooster: "ko-ke-ko-koooo" with a raspy voice.
Buffer chicken() {
    Buffer b = Buffer::mono(kRate);
    struct Syllable {
        double at, length, from, to, f1, f2, f3;
    };
    const Syllable crow[] = {{0.0, 0.11, 650, 700, 550, 950, 2600},
                             {0.17, 0.11, 760, 820, 500, 1800, 2700},
                             {0.34, 0.09, 700, 720, 550, 950, 2600},
                             {0.5, 0.85, 880, 700, 450, 850, 2500}};
    Noise rasp(2);
    for (const Syllable& s : crow) {
        Samples source =
            render(Tone{Wave::Saw, s.from, s.to, s.length, Envelope::adsr(0.006, 0.08, 0.85, 0.08),
                        7.0, s.length > 0.5 ? 35.0 : 0.0, 0.2});
        for (float& v : source)
            v *= 0.75f + 0.25f * rasp.white();
        b.add(vowel(source, s.f1, s.f2, s.f3), s.at, 1.0f);
    }
    return b;
}

// Roulette: the pointer ticks past the pegs, slows down and lands: ding.
Buffer roulette() {
    Buffer b = Buffer::mono(kRate);
    double at = 0.0;
    double gap = 0.045;
    int i = 0;
    while (at < 1.9) {
        b.add(render(NoiseBurst{NoiseColor::White, 0.0, Envelope::perc(0.0005, 0.02),
                                std::uint64_t(30 + i), true, FilterType::Bandpass, 3200, 0, 4.0}),
              at, 0.8f);
        b.add(metal(2600, 0.04, 40 + i), at, 0.25f);
        at += gap;
        gap *= 1.09;
        ++i;
    }
    b.add(Instrument(Timbre::Bell).play(Score::frequency("e6"), 0.3, 0.9f, kRate, 90), at + 0.05,
          0.6f);
    b.add(Instrument(Timbre::Bell).play(Score::frequency("c7"), 0.3, 0.7f, kRate, 91), at + 0.05,
          0.3f);
    return b;
}

}  // namespace

void addTitleSounds(Catalog& c) {
    c.add(effect("1_owl.ogg", owl));
    c.add(effect("2_chicken.ogg", chicken));
    c.add(effect("roulette_s.ogg", roulette));
}

}  // namespace soundgen
