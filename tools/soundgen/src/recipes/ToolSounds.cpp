// The treatment tools: each sound follows the tool's little animation.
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

Samples sparkle(const char* notes, std::uint64_t seed) {
    Buffer b = Buffer::mono(kRate);
    const Instrument celesta(Timbre::Celesta);
    const Melody m = Score::parse(notes);
    for (const Note& n : m.notes) {
        for (double f : n.freqs)
            b.add(celesta.play(f, 0.1, n.velocity, kRate, ++seed), n.beat * 0.06);
    }
    return b.channel(0);
}

Samples spray(double seconds, std::uint64_t seed) {
    return render(NoiseBurst{NoiseColor::Pink, seconds, Envelope::adsr(0.006, 0.08, 0.6, 0.08),
                             seed, true, FilterType::Highpass, 2500, 3500, 0.8});
}

Samples click(double centreHz, std::uint64_t seed) {
    return render(NoiseBurst{NoiseColor::White, 0.0, Envelope::perc(0.0005, 0.015), seed, true,
                             FilterType::Bandpass, centreHz, 0, 3.0});
}

// Medicine: the cap pops, the syrup glugs into the spoon, a sweet glint.
Buffer medicine() {
    Buffer b = Buffer::mono(kRate);
    b.add(render(Tone{Wave::Sine, 350, 1000, 0.03, Envelope::perc(0.001, 0.06)}), 0.0, 0.9f);
    b.add(click(2500, 16), 0.0, 0.5f);
    const double glugs[][2] = {{0.18, 520}, {0.32, 440}, {0.45, 480}, {0.58, 400}};
    for (const auto& g : glugs)
        b.add(droplet(g[1], g[1] * 1.9, 0.035), g[0], 0.8f);
    b.add(sparkle("c7 e7 g7", 160), 0.75, 0.35f);
    return b;
}

// Antiseptic: two squirts of the spray bottle, each after a trigger click.
Buffer antiseptic() {
    Buffer b = Buffer::mono(kRate);
    for (int i = 0; i < 2; ++i) {
        b.add(click(1800, 170 + i), 0.32 * i, 0.5f);
        b.add(spray(0.16, 172 + i), 0.32 * i + 0.01, 0.9f);
    }
    return b;
}

// Toilet: the lever, a swirling flush, gurgles and the last trickle.
Buffer toilet() {
    Buffer b = Buffer::mono(kRate);
    b.add(click(1200, 18), 0.0, 0.9f);
    b.add(render(Tone{Wave::Sine, 180, 120, 0.04, Envelope::perc(0.002, 0.08)}), 0.0, 0.5f);
    Samples rush = render(NoiseBurst{NoiseColor::Pink, 1.6, Envelope::adsr(0.25, 0.6, 0.7, 1.0),
                                     181, true, FilterType::Lowpass, 700, 1800, 0.9});
    // The water swirls: the brightness wobbles three times a second.
    Samples swirl(rush.size());
    for (std::size_t i = 0; i < swirl.size(); ++i) {
        swirl[i] = float(0.75 + 0.25 * std::sin(2.0 * M_PI * 3.0 * double(i) / kRate));
    }
    b.add(times(rush, swirl), 0.05, 1.0f);
    Noise when(182);
    for (int i = 0; i < 14; ++i) {
        const double f = when.uniform(180, 520);
        b.add(droplet(f, f * 2.2, 0.05), when.uniform(0.6, 2.5), 0.35f);
    }
    return b;
}

// Eye drops: three drops falling into the eye.
Buffer eyeDrop() {
    Buffer b = Buffer::mono(kRate);
    const double drops[][2] = {{0.0, 1000}, {0.32, 1150}, {0.62, 900}};
    for (const auto& d : drops) {
        b.add(droplet(d[1], d[1] * 2.1, 0.025), d[0], 0.9f);
        b.add(click(6000, 190 + int(d[1])), d[0], 0.15f);
    }
    return b;
}

// Ice bag: ice cubes knocking together inside the bag, with a crunch.
Buffer iceBag() {
    Buffer b = Buffer::mono(kRate);
    Noise when(20);
    for (int i = 0; i < 7; ++i) {
        const double at = i == 0 ? 0.0 : when.uniform(0.03, 0.6);
        b.add(metal(when.uniform(2400, 4200), 0.1, 200 + i), at, float(when.uniform(0.4, 0.8)));
    }
    b.add(render(NoiseBurst{NoiseColor::White, 0.35, Envelope::adsr(0.005, 0.1, 0.4, 0.2), 201,
                            true, FilterType::Bandpass, 1800, 1200, 1.5}),
          0.0, 0.35f);
    return b;
}

// Toothbrush: four quick scrubs, back and forth, in half a second.
Buffer toothbrush() {
    Buffer b = Buffer::mono(kRate);
    for (int i = 0; i < 4; ++i) {
        const bool up = i % 2 == 0;
        b.add(render(NoiseBurst{NoiseColor::White, 0.075, Envelope::adsr(0.004, 0.03, 0.7, 0.03),
                                std::uint64_t(210 + i), true, FilterType::Bandpass,
                                up ? 3000.0 : 5200.0, up ? 5200.0 : 3000.0, 1.4}),
              0.12 * i, 0.9f);
    }
    return b;
}

// Cream and insect spray: a squeeze of the tube and a short spray.
Buffer cream() {
    Buffer b = Buffer::mono(kRate);
    b.add(render(Tone{Wave::Triangle, 260, 150, 0.15, Envelope::perc(0.004, 0.25), 18.0, 120.0}),
          0.0, 0.6f);
    b.add(render(NoiseBurst{NoiseColor::Pink, 0.15, Envelope::adsr(0.004, 0.05, 0.6, 0.06), 220,
                            true, FilterType::Lowpass, 900, 400, 1.5}),
          0.0, 0.8f);
    b.add(spray(0.22, 221), 0.28, 0.7f);
    return b;
}

// Gauze: two soft wipes of cloth.
Buffer gauze() {
    Buffer b = Buffer::mono(kRate);
    b.add(render(NoiseBurst{NoiseColor::Pink, 0.2, Envelope::adsr(0.008, 0.1, 0.8, 0.08), 230, true,
                            FilterType::Bandpass, 900, 2000, 1.0}),
          0.0, 1.0f);
    b.add(render(NoiseBurst{NoiseColor::Pink, 0.22, Envelope::adsr(0.03, 0.1, 0.8, 0.1), 231, true,
                            FilterType::Bandpass, 2000, 900, 1.0}),
          0.33, 0.8f);
    return b;
}

// Plaster bandage: the backing peels off with a crackle, then two pats.
Buffer bandage() {
    Buffer b = Buffer::mono(kRate);
    Noise when(24);
    for (int i = 0; i < 70; ++i) {
        const double at = i == 0 ? 0.0 : 0.32 * std::sqrt(when.uniform(0.0, 1.0));
        b.add(click(when.uniform(2500, 6000), 240 + i), at, float(when.uniform(0.2, 0.6)));
    }
    b.add(render(NoiseBurst{NoiseColor::Pink, 0.25, Envelope::adsr(0.02, 0.1, 0.6, 0.05), 241, true,
                            FilterType::Highpass, 2000, 3000}),
          0.02, 0.3f);
    for (double at : {0.42, 0.58}) {
        b.add(render(Tone{Wave::Sine, 150, 80, 0.04, Envelope::perc(0.002, 0.1)}), at, 0.8f);
        b.add(click(700, 242), at, 0.4f);
    }
    return b;
}

// Roller bandage: round after round of cloth wrapped around the arm. The
// game stops it when the wrap animation ends.
Buffer rollerBandage() {
    Buffer b = Buffer::mono(kRate);
    Noise vary(25);
    for (int i = 0; i < 9; ++i) {
        const double at = 0.38 * i;
        const double low = vary.uniform(650, 800);
        b.add(render(NoiseBurst{NoiseColor::Pink, 0.16, Envelope::adsr(0.006, 0.08, 0.7, 0.12),
                                std::uint64_t(250 + i), true, FilterType::Bandpass, low, low * 2.6,
                                1.1}),
              at, float(vary.uniform(0.75, 1.0)));
        b.add(render(NoiseBurst{NoiseColor::Pink, 0.1, Envelope::adsr(0.01, 0.05, 0.6, 0.08),
                                std::uint64_t(260 + i), true, FilterType::Bandpass, low * 2.6, low,
                                1.1}),
              at + 0.17, 0.5f);
    }
    return b;
}

// Tweezers: a metal tick, the splinter creaking out, a pop, a glint.
Buffer tweezers() {
    Buffer b = Buffer::mono(kRate);
    b.add(metal(4300, 0.06, 26), 0.0, 0.35f);
    Samples creak =
        render(Tone{Wave::Saw, 90, 150, 0.9, Envelope::adsr(0.05, 0.3, 0.7, 0.1), 23.0, 60.0});
    creak = filtered(creak, FilterType::Bandpass, 1300, 2.5);
    b.add(creak, 0.08, 0.5f);
    b.add(render(Tone{Wave::Sine, 400, 1200, 0.03, Envelope::perc(0.001, 0.08)}), 1.05, 0.4f);
    b.add(render(NoiseBurst{NoiseColor::Pink, 0.5, Envelope::adsr(0.1, 0.2, 0.6, 0.3), 261, true,
                            FilterType::Bandpass, 700, 2400, 1.0}),
          1.3, 0.35f);
    b.add(sparkle("g6 c7", 262), 2.0, 0.3f);
    return b;
}

}  // namespace

void addToolSounds(Catalog& c) {
    c.add(effect("16_nomigusuri.ogg", medicine));
    c.add(effect("17_syoudoku_free.ogg", antiseptic));
    c.add(effect("18_toilet.ogg", toilet));
    c.add(effect("19_eyedrop.ogg", eyeDrop));
    c.add(effect("20_ice.ogg", iceBag));
    c.add(effect("21_toothbrush_free.ogg", toothbrush));
    c.add(effect("22_nurigusuri_free.ogg", cream));
    c.add(effect("23_gauze_free.ogg", gauze));
    c.add(effect("24_bansoukou.ogg", bandage));
    c.add(effect("25_houtai.ogg", rollerBandage));
    c.add(effect("26_pinsetto.ogg", tweezers));
}

}  // namespace soundgen
