// The examination: stethoscope, the medical note, the curtain.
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

// Soft clipping adds the overtones that let low thumps through small
// phone speakers.
Samples warmed(Samples s, float drive) {
    for (float& v : s)
        v = std::tanh(drive * v) / std::tanh(drive);
    return s;
}

// A bandpassed noise whose centre follows `centreAt(t)`: pencil strokes.
template <typename Centre>
Samples scribble(double seconds, std::uint64_t seed, Centre centreAt) {
    Samples s = render(
        NoiseBurst{NoiseColor::White, seconds, Envelope::adsr(0.004, 0.05, 0.75, 0.04), seed});
    Biquad band = Biquad::bandpass(kRate, centreAt(0.0), 2.2);
    for (std::size_t i = 0; i < s.size(); ++i) {
        if (i % 32 == 0)
            band.tune(centreAt(double(i) / kRate));
        s[i] = band.process(s[i]);
    }
    return s;
}

SoundRecipe lasting(double seconds, SoundRecipe s) {
    s.exactSeconds = seconds;
    return s;
}

// At the head: a warm hum of thinking, the blood whooshing with the pulse
// and a few bubbly thoughts. 8 s, the game repeats it every 8 s.
Buffer stethoscopeHead() {
    Buffer b = Buffer::mono(kRate, 8.0);
    const double beat = 60.0 / 90.0;
    for (int i = 0; i < 12; ++i) {
        b.add(render(NoiseBurst{NoiseColor::Pink, 0.12, Envelope::adsr(0.06, 0.15, 0.5, 0.25),
                                std::uint64_t(110 + i), true, FilterType::Bandpass, 650, 320, 0.7}),
              i * beat, 0.9f);
    }
    Samples hum =
        render(Tone{Wave::Triangle, 262, 262, 7.4, Envelope::adsr(0.01, 1.0, 0.8, 0.5), 0.7, 40.0});
    b.add(filtered(hum, FilterType::Lowpass, 1200), 0.0, 0.2f);
    Noise when(111);
    for (int i = 0; i < 5; ++i) {
        const double f = when.uniform(500, 800);
        b.add(droplet(f, f * 1.8, 0.04), 0.9 + 1.45 * i + when.uniform(0.0, 0.4), 0.25f);
    }
    b.channel(0) = withPresence(b.channel(0), 1.2f);  // heard on small speakers too
    return b;
}

// At the lungs: three slow breaths in and out. 10 s, repeated every 10 s.
Buffer stethoscopeLung() {
    Buffer b = Buffer::mono(kRate, 10.0);
    const double cycle = 10.0 / 3.0;
    for (int i = 0; i < 3; ++i) {
        b.add(
            render(NoiseBurst{NoiseColor::Pink, 1.3, Envelope::adsr(0.5, 0.4, 0.8, 0.25),
                              std::uint64_t(120 + i), true, FilterType::Bandpass, 450, 1000, 0.8}),
            i * cycle, 1.0f);
        b.add(render(NoiseBurst{NoiseColor::Pink, 1.5, Envelope::adsr(0.15, 0.6, 0.6, 0.45),
                                std::uint64_t(130 + i), true, FilterType::Bandpass, 900, 380, 0.8}),
              i * cycle + 1.45, 0.8f);
    }
    // The stethoscope picks up the start of the breath at once.
    b.add(render(NoiseBurst{NoiseColor::Pink, 0.05, Envelope::adsr(0.002, 0.03, 0.5, 0.05), 139,
                            true, FilterType::Bandpass, 500, 0, 0.8}),
          0.0, 0.5f);
    return b;
}

// At the heart: lub-dub at a child's 96 beats a minute; 16 beats, 10 s.
Buffer stethoscopeHeart() {
    Buffer b = Buffer::mono(kRate, 10.0);
    const double beat = 60.0 / 96.0;
    for (int i = 0; i < 16; ++i) {
        Samples lub = render(Tone{Wave::Sine, 200, 80, 0.05, Envelope::perc(0.002, 0.18)});
        Samples dub = render(Tone{Wave::Sine, 240, 95, 0.04, Envelope::perc(0.002, 0.13)});
        b.add(warmed(lub, 4.0f), i * beat, 1.0f);
        b.add(warmed(dub, 4.0f), i * beat + 0.22, 0.75f);
        b.add(render(NoiseBurst{NoiseColor::Brown, 0.02, Envelope::perc(0.002, 0.08),
                                std::uint64_t(130 + i), true, FilterType::Lowpass, 400}),
              i * beat, 0.5f);
    }
    // Lift the knock around 300 Hz, and give it overtones above 500 Hz, so
    // the heart is heard on a phone speaker.
    Biquad knock(FilterType::Peak, kRate, 300, 1.0, 8.0);
    knock.process(b.channel(0));
    b.channel(0) = withPresence(filtered(b.channel(0), FilterType::Lowpass, 1000), 3.0f);
    return b;
}

// The pencil draws a circle on the sheet (a good answer).
Buffer pencilCircle() {
    Buffer b = Buffer::mono(kRate);
    b.add(scribble(0.38, 50,
                   [](double t) { return 3200.0 + 1100.0 * std::sin(2.0 * M_PI * t / 0.38); }),
          0.0, 1.0f);
    return b;
}

// The pencil draws a cross (a bad answer): two quick strokes.
Buffer pencilCross() {
    Buffer b = Buffer::mono(kRate);
    b.add(scribble(0.12, 51, [](double t) { return 2600.0 + 9000.0 * t; }), 0.0, 1.0f);
    b.add(scribble(0.12, 52, [](double t) { return 2800.0 + 8000.0 * t; }), 0.22, 1.0f);
    return b;
}

// The thermometer: the column bubbles up, down, up and settles in 0.7 s
// steps, then the beeper goes pi-pi-pi.
Buffer thermometer() {
    Buffer b = Buffer::mono(kRate);
    const double steps[][2] = {{520, 900}, {900, 700}, {700, 860}, {860, 800}};
    for (int i = 0; i < 4; ++i) {
        Samples glide = render(Tone{Wave::Triangle, steps[i][0], steps[i][1], 0.6,
                                    Envelope::adsr(0.005, 0.2, 0.7, 0.08), 9.0, 30.0});
        b.add(filtered(glide, FilterType::Lowpass, 2500), 0.7 * i, 0.45f);
    }
    for (int i = 0; i < 3; ++i) {
        Samples beep =
            render(Tone{Wave::Square, 2800, 2800, 0.07, Envelope::adsr(0.002, 0.02, 0.9, 0.01)});
        b.add(filtered(beep, FilterType::Lowpass, 5000), 2.9 + 0.14 * i, 0.3f);
    }
    return b;
}

// The medical note slides down from the top and lands with a soft "pon".
Buffer noteSlide() {
    Buffer b = Buffer::mono(kRate);
    b.add(render(NoiseBurst{NoiseColor::Pink, 0.3, Envelope::adsr(0.008, 0.15, 0.7, 0.1), 40, true,
                            FilterType::Bandpass, 2600, 600, 1.0}),
          0.0, 1.0f);
    b.add(render(Tone{Wave::Sine, 140, 90, 0.05, Envelope::perc(0.003, 0.1)}), 0.36, 0.5f);
    b.add(Instrument(Timbre::Marimba).play(Score::frequency("c5"), 0.1, 0.8f, kRate, 41), 0.38,
          0.6f);
    return b;
}

// The curtain is pulled: rings rattle along the rail over a fabric swish.
Buffer curtain() {
    Buffer b = Buffer::mono(kRate);
    Noise vary(14);
    double at = 0.0;
    for (int i = 0; i < 16; ++i) {
        b.add(metal(vary.uniform(3000, 5200), 0.05, 140 + i), at, float(vary.uniform(0.3, 0.6)));
        at += 0.03 + 0.05 * std::pow(double(i) / 15.0, 2.0) + vary.uniform(0.0, 0.02);
    }
    b.add(render(NoiseBurst{NoiseColor::Pink, 0.8, Envelope::adsr(0.01, 0.3, 0.7, 0.3), 141, true,
                            FilterType::Bandpass, 1100, 2300, 0.8}),
          0.0, 0.6f);
    return b;
}

}  // namespace

void addExamSounds(Catalog& c) {
    c.add(lasting(8.0, effect("11_cyoushinki_head.ogg", stethoscopeHead)));
    c.add(lasting(10.0, effect("12_cyoushinki_lung.ogg", stethoscopeLung)));
    c.add(lasting(10.0, effect("13_cyoushinki_heart.ogg", stethoscopeHeart)));
    c.add(effect("5_pencil_maru_free.ogg", pencilCircle));
    c.add(effect("5_pencil_batsu_free.ogg", pencilCross));
    c.add(effect("6_taionkei.ogg", thermometer));
    c.add(effect("4_monshin_slide.ogg", noteSlide));
    c.add(effect("14_curtain_free.ogg", curtain));
}

}  // namespace soundgen
