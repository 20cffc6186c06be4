// Buttons, page turns and picking up a tool: short, friendly, never harsh.
#include "Catalog.h"
#include "music/Instrument.h"
#include "music/Score.h"
#include "recipes/RecipeKit.h"
#include "recipes/Recipes.h"

namespace soundgen {

using namespace kit;

namespace {

// The main button: a round bubble "pop" that rises.
Buffer button01() {
    Buffer b = Buffer::mono(kRate);
    b.add(render(Tone{Wave::Sine, 420, 980, 0.06, Envelope::perc(0.002, 0.14)}), 0.0, 0.9f);
    b.add(render(Tone{Wave::Sine, 840, 1960, 0.06, Envelope::perc(0.002, 0.07)}), 0.0, 0.2f);
    b.add(render(NoiseBurst{NoiseColor::White, 0.0, Envelope::perc(0.0005, 0.012), 27, true,
                            FilterType::Highpass, 3000}),
          0.0, 0.25f);
    return b;
}

// The second button: two marimba notes, low to high.
Buffer button02() {
    const Instrument marimba(Timbre::Marimba);
    Buffer b = Buffer::mono(kRate);
    b.add(marimba.play(Score::frequency("g5"), 0.1, 0.9f, kRate, 28), 0.0);
    b.add(marimba.play(Score::frequency("c6"), 0.1, 1.0f, kRate, 29), 0.075);
    return b;
}

// Lifting a tool out of the menu: a quick upward "bloop" with a glint.
Buffer itemSelect() {
    Buffer b = Buffer::mono(kRate);
    b.add(render(Tone{Wave::Triangle, 330, 880, 0.09, Envelope::perc(0.002, 0.16)}), 0.0, 0.8f);
    b.add(Instrument(Timbre::Celesta).play(Score::frequency("e7"), 0.1, 0.5f, kRate, 10), 0.05,
          0.3f);
    return b;
}

// Turning a page: two paper swishes.
Buffer page() {
    Buffer b = Buffer::mono(kRate);
    b.add(render(NoiseBurst{NoiseColor::Pink, 0.09, Envelope::adsr(0.004, 0.05, 0.6, 0.05), 7, true,
                            FilterType::Bandpass, 1200, 3800, 1.2}),
          0.0, 1.0f);
    b.add(render(NoiseBurst{NoiseColor::Pink, 0.12, Envelope::adsr(0.01, 0.06, 0.5, 0.08), 8, true,
                            FilterType::Bandpass, 3000, 1400, 1.0}),
          0.09, 0.7f);
    b.add(render(Tone{Wave::Sine, 160, 90, 0.04, Envelope::perc(0.002, 0.06)}), 0.2, 0.25f);
    return b;
}

// Taking out the stethoscope: a clink of the chest piece and a rubbery
// wobble of the tube.
Buffer stethoscopeSelect() {
    Buffer b = Buffer::mono(kRate);
    b.add(metal(2100, 0.3, 8), 0.0, 0.5f);
    b.add(render(Tone{Wave::Sine, 200, 170, 0.3, Envelope::perc(0.003, 0.4), 13.0, 90.0}), 0.01,
          0.8f);
    return b;
}

// The X-ray switch: a heavy switch, then the machine humming up and a ping.
Buffer xraySwitch() {
    Buffer b = Buffer::mono(kRate);
    b.add(render(NoiseBurst{NoiseColor::White, 0.0, Envelope::perc(0.0005, 0.03), 9, true,
                            FilterType::Bandpass, 2500, 0, 2.0}),
          0.0, 1.0f);
    b.add(render(Tone{Wave::Sine, 95, 50, 0.08, Envelope::perc(0.002, 0.15)}), 0.0, 0.9f);
    Samples hum = render(Tone{Wave::Saw, 55, 110, 0.6, Envelope::adsr(0.25, 0.2, 0.8, 0.25)});
    hum = filtered(hum, FilterType::Lowpass, 900);
    b.add(hum, 0.05, 0.45f);
    Samples buzz = render(Tone{Wave::Square, 220, 440, 0.6, Envelope::adsr(0.3, 0.2, 0.6, 0.2)});
    buzz = filtered(buzz, FilterType::Bandpass, 1200, 1.5);
    b.add(buzz, 0.1, 0.12f);
    b.add(Instrument(Timbre::Celesta).play(Score::frequency("c7"), 0.2, 0.8f, kRate, 9), 0.72,
          0.5f);
    return b;
}

}  // namespace

void addButtonSounds(Catalog& c) {
    c.add(withRole(SoundRole::Button, effect("27_button_01_free.ogg", button01)));
    c.add(withRole(SoundRole::Button, effect("28_button_02_free.ogg", button02)));
    c.add(withRole(SoundRole::Button, effect("10_item_select.ogg", itemSelect)));
    c.add(withRole(SoundRole::Button, effect("7_page_free.ogg", page)));
    c.add(withRole(SoundRole::Button, effect("8_cyoushinki_select.ogg", stethoscopeSelect)));
    c.add(withRole(SoundRole::Button, effect("9_rentgen_switch.ogg", xraySwitch)));
}

}  // namespace soundgen
