/*
 * Wraps buffer makers as SoundRecipe values and supplies the sample-level filters and synths the
 * recipes build on. The three public makers differ only in folder and kind and share one builder.
 * The sample helpers take their input by value and return the result, so calls can be nested;
 * filters and tones all assume kRate.
 */
#include "recipes/RecipeKit.h"

#include <algorithm>
#include <cmath>

#include "dsp/Noise.h"

namespace soundgen::kit {

namespace {
SoundRecipe recipe(const std::string& name, const char* dir, SoundKind kind,
                   std::function<Buffer()> make) {
    SoundRecipe s;
    s.name = name;
    s.dir = dir;
    s.kind = kind;
    // The speech bank is ignored, so these makers need no speech.
    s.make = [make = std::move(make)](const SpeechBank&) { return make(); };
    return s;
}
}  // namespace

SoundRecipe effect(const std::string& name, std::function<Buffer()> make) {
    return recipe(name, "audio/se", SoundKind::Effect, std::move(make));
}

SoundRecipe music(const std::string& name, std::function<Buffer()> make) {
    return recipe(name, "audio/bgm", SoundKind::Music, std::move(make));
}

SoundRecipe loop(const std::string& name, std::function<Buffer()> make) {
    return recipe(name, "audio/bgm", SoundKind::Loop, std::move(make));
}

SoundRecipe withRole(SoundRole role, SoundRecipe recipe) {
    recipe.role = role;
    return recipe;
}

Samples withPresence(Samples s, float amount) {
    // Soft clipping of the band under 400 Hz makes its overtones; only the
    // overtones above 500 Hz are kept and mixed back in.
    Samples low = filtered(s, FilterType::Lowpass, 400);
    // The tiny floor keeps the division below finite for silent or empty input.
    float peak = 1e-6f;
    for (float v : low)
        peak = std::max(peak, std::fabs(v));
    // Dividing by the peak makes the clipping independent of loudness: the loudest sample becomes
    // tanh(4), about 0.999. The mix below multiplies the peak back in.
    for (float& v : low)
        v = std::tanh(4.0f * v / peak);
    Samples overtones =
        filtered(filtered(low, FilterType::Highpass, 600), FilterType::Highpass, 600);
    overtones = filtered(overtones, FilterType::Lowpass, 4000);
    for (std::size_t i = 0; i < s.size(); ++i)
        s[i] += amount * peak * overtones[i];
    return s;
}

Samples filtered(Samples s, FilterType type, double freqHz, double q) {
    Biquad f(type, kRate, freqHz, q);
    f.process(s);
    return s;
}

Samples times(Samples s, const Samples& by) {
    // Samples past the end of `by` become silent; the length stays that of `s`.
    for (std::size_t i = 0; i < s.size(); ++i)
        s[i] *= i < by.size() ? by[i] : 0.0f;
    return s;
}

Samples metal(double base, double decay, std::uint64_t seed) {
    Noise pick(seed);
    Samples out;
    const double ratios[] = {1.0, 1.52, 2.33, 2.94, 3.71, 4.6};
    for (double r : ratios) {
        const double f = base * r * pick.uniform(0.98, 1.02);
        // Partials near half the sample rate are dropped: the limit is 19845 Hz, so base 5000
        // loses ratio 4.6 (about 23000 Hz).
        if (f > kRate * 0.45)
            continue;
        // Higher partials fade sooner, so `out` grows to the longest one.
        const Samples p =
            Tone{Wave::Sine, f, f, 0.0, Envelope::perc(0.0005, decay / std::sqrt(r))}.render(kRate);
        if (out.size() < p.size())
            out.resize(p.size(), 0.0f);
        for (std::size_t i = 0; i < p.size(); ++i)
            out[i] += p[i] / float(r);
    }
    return out;
}

Samples droplet(double fromHz, double toHz, double seconds) {
    return Tone{Wave::Sine, fromHz, toHz, seconds, Envelope::perc(0.001, seconds * 2.5)}.render(
        kRate);
}

}  // namespace soundgen::kit
