// The patients' voices: seven lines for each of the seven patients, spoken
// by espeak-ng from phonemes (exclamations, humming and babble that need no
// language) and then given each child a voice of their own.
#include <array>
#include <string>

#include "Catalog.h"
#include "dsp/Biquad.h"
#include "dsp/Noise.h"
#include "dsp/NoiseBurst.h"
#include "dsp/Resampler.h"
#include "dsp/Tone.h"
#include "recipes/Recipes.h"
#include "voice/SpeechBank.h"

namespace soundgen {

namespace {

// One child. `speed` plays the synthesised voice faster (shorter vocal
// tract, higher pitch: a younger, smaller child); `brightDb` tilts the
// timbre above 2.5 kHz. The seven lines, in the game's order:
//   1 hello when tapped, 2 okay / thank you, 3 and 4 complaints while
//   waiting, 5 ouch, 6 swallowing the medicine ("|" marks the two gulps),
//   7 a cheer when all is cured.
// A child who `sniffles` ends the second complaint with two sniffs.
struct Patient {
    SpeechStyle style;
    double speed;
    double brightDb;
    bool sniffles;
    std::array<const char*, 7> lines;
};

// Indexed by position on the character selection screen, which is what the
// voice files are numbered by.
const Patient kPatients[7] = {
    // 1: a bright, chatty girl
    {{"en+f3", 88, 70, 165},
     1.2,
     2.0,
     true,
     {"[[h'a:i]]! [[h'a:i]]!", "[[,Un 'Un]]!", "[['u:u:]]... [[u:u:]].",
      "[[,i: 'i:i:]]... [[,i:n]].", "[['aI]]! [[j'a:]]!", "[['Vmm]] | [[p'a:]]!",
      "[[j'eI:]]! [[j'eI:]]! [[h,i h,i]]!"}},
    // 2: a sturdy boy, lower and steady
    {{"en+m3", 88, 50, 145},
     1.45,
     -1.0,
     false,
     {"[[h'Ej]]! [[j'o:]]!", "[[,oU k'eI]]!", "[['A:]]... [[h'A:]].", "[[,Vg 'Vg]]... [[,Vn]].",
      "[['aU]]! [['aU]]!", "[[,Vm:]] | [[h'a:]]!", "[[w'u:hu:]]! [[j'eI]]!"}},
    // 3: the smallest one, high and quick
    {{"en+f5", 99, 85, 180},
     1.25,
     3.0,
     true,
     {"[[h'aI h'aI]]!", "[[h'a:i]]! [[,Un]]!", "[['u:u: ,u:]]... [['u:]]...",
      "[[,E 'E:n]], [[,E: 'E:n]]...", "[['i:k]]! [['i:]]!", "[['Vmm]] | [[p'a:]]!",
      "[[w'a: 'i:]]! [[w'a: 'i:]]!"}},
    // 4: a calm, slow-spoken child with a soft, darker voice
    {{"en+f2", 80, 40, 125},
     1.25,
     -4.0,
     false,
     {"[[,a:]]... [[h'aI]].", "[[@m'hm]].", "[[h'Vm:]]... [[h'a:]]...", "[[,oU 'oU]]... [[,oU]].",
      "[['a:]]! [['aU]]!", "[[,Vm:]] | [[h'a:]].", "[[j'eI:]]... [[h,a h,a]]."}},
    // 5: a lively girl whose voice jumps up and down
    {{"en+f4", 96, 95, 170},
     1.2,
     1.0,
     true,
     {"[[j'a:hu:]]!", "[[j'Ei]]! [[,oU k'eI]]!", "[['e:e:]]... [[,e:]]...",
      "[[,u: n'u:]]... [[n'u:]].", "[[j'a:]]! [['aI]]!", "[['Vmm]] | [[p'ua:]]!",
      "[[w'a:i]]! [[w'a:i]]! [[j'eI]]!"}},
    // 6: a gentle, quiet girl
    {{"en+f1", 86, 30, 135},
     1.2,
     -3.0,
     true,
     {"[[,oU]]... [[h'aI]].", "[[,Un]]... [[,oU k'eI]].", "[[,a: 'a:a:]]...",
      "[[,hm 'hm:]]... [[,hm]].", "[['aI]]! [['aI aI]].", "[[,Vm:]] | [[h'a:]].",
      "[[j'eI]]! [[h,i h,i h,i]]."}},
    // 7: an energetic boy, fast and loud
    {{"en+m6", 99, 70, 165},
     1.55,
     2.0,
     false,
     {"[[h'Ej h'Ej]]! [[j'o:]]!", "[[j'Ep]]! [[j'Ep]]!", "[['oU ,oU]]... [['oU]].",
      "[[,a: 'A:U]]... [[,Vg]].", "[['aU]]! [['aU]]!", "[[,Vm]] | [[p'a:]]!",
      "[[w'u:hu:]]! [[j'eI j'eI]]!"}},
};

std::string fileName(int position, int line) {
    std::string name = "chara" + std::to_string(position) + "_" + std::to_string(line);
    if ((position == 1 && line == 4) || (position == 4 && line == 5))
        name += "_1";
    return name + ".ogg";
}

std::string key(int position, const std::string& part) {
    return "p" + std::to_string(position) + "_" + part;
}

// Lines said with more force get a higher, wider and quicker voice.
SpeechStyle excited(SpeechStyle s, int pitchUp, int rangeUp, int faster) {
    s.pitch = std::min(99, s.pitch + pitchUp);
    s.range = std::min(99, s.range + rangeUp);
    s.wordsPerMinute += faster;
    return s;
}

// The two halves of the swallowing line, around the gulps.
std::pair<std::string, std::string> aroundGulps(const char* line) {
    const std::string text = line;
    const std::size_t bar = text.find('|');
    return {text.substr(0, bar), text.substr(bar + 1)};
}

void requestSpeech(SpeechBank& bank) {
    for (int p = 1; p <= 7; ++p) {
        const Patient& child = kPatients[p - 1];
        for (int line = 1; line <= 7; ++line) {
            SpeechStyle style = child.style;
            if (line == 3 || line == 4)
                style = excited(style, -6, -15, -30);  // whining
            if (line == 5)
                style = excited(style, 8, 20, 30);
            if (line == 7)
                style = excited(style, 6, 25, 10);
            const char* text = child.lines[line - 1];
            if (line == 6) {
                const auto [before, after] = aroundGulps(text);
                bank.request(key(p, "6a"), before, excited(style, 0, -20, -40));
                bank.request(key(p, "6b"), after, excited(style, 5, 10, 0));
            } else {
                bank.request(key(p, std::to_string(line)), text, style);
            }
        }
    }
}

// Two quick sniffs through the nose.
Samples sniffs(int rate, std::uint64_t seed) {
    Buffer b = Buffer::mono(rate);
    for (int i = 0; i < 2; ++i) {
        b.add(NoiseBurst{NoiseColor::Pink, 0.07, Envelope::adsr(0.025, 0.04, 0.6, 0.04), seed + i,
                         true, FilterType::Bandpass, 2200, 3000, 1.2}
                  .render(rate),
              0.16 * i, 0.5f);
    }
    return b.channel(0);
}

// A swallow: a short, falling "glk" with a wet click.
Samples gulp(int rate, double pitch, std::uint64_t seed) {
    Samples s =
        Tone{Wave::Sine, 380 * pitch, 130 * pitch, 0.05, Envelope::perc(0.002, 0.09)}.render(rate);
    const Samples click = NoiseBurst{NoiseColor::White,
                                     0.0,
                                     Envelope::perc(0.0005, 0.012),
                                     seed,
                                     true,
                                     FilterType::Bandpass,
                                     1500 * pitch,
                                     0,
                                     2.0}
                              .render(rate);
    for (std::size_t i = 0; i < click.size() && i < s.size(); ++i)
        s[i] += 0.4f * click[i];
    return s;
}

Buffer voiceLine(const SpeechBank& bank, int position, int line) {
    const Patient& child = kPatients[position - 1];
    Buffer b = Buffer::mono(bank.rate());
    if (line == 6) {
        b.add(bank.get(key(position, "6a")), 0.0);
        double at = b.seconds() + 0.08;
        for (int i = 0; i < 2; ++i, at += 0.32) {
            b.add(gulp(bank.rate(), 1.0 + 0.04 * position, 600 + position * 10 + i), at, 0.5f);
        }
        b.add(bank.get(key(position, "6b")), at + 0.1);
    } else {
        b.add(bank.get(key(position, std::to_string(line))), 0.0);
        if (line == 4 && child.sniffles)
            b.add(sniffs(bank.rate(), 700 + position), b.seconds() + 0.05);
    }
    // The child's own voice: faster playback, then the timbre tilt.
    Buffer out = Buffer::mono(bank.rate());
    out.channel(0) = Resampler::varispeed(b.channel(0), child.speed);
    Biquad tilt(FilterType::HighShelf, bank.rate(), 2500, 0.7, child.brightDb);
    tilt.process(out.channel(0));
    Biquad rumble = Biquad::highpass(bank.rate(), 120);
    rumble.process(out.channel(0));
    return out;
}

}  // namespace

void addVoices(Catalog& c) {
    requestSpeech(c.speech());
    for (int p = 1; p <= 7; ++p) {
        for (int line = 1; line <= 7; ++line) {
            SoundRecipe s;
            s.name = fileName(p, line);
            s.dir = "audio";
            s.kind = SoundKind::Voice;
            s.needsSpeech = true;
            s.make = [p, line](const SpeechBank& bank) { return voiceLine(bank, p, line); };
            c.add(std::move(s));
        }
    }
}

}  // namespace soundgen
