// The patients' voices: seven lines for each of the seven patients, spoken
// by espeak-ng from phonemes (exclamations, humming and babble that need no
// language) and then given each child a voice of their own.
#include <algorithm>
#include <array>
#include <string>

#include "Catalog.h"
#include "dsp/Biquad.h"
#include "dsp/Noise.h"
#include "dsp/NoiseBurst.h"
#include "dsp/PitchTracker.h"
#include "dsp/Resampler.h"
#include "dsp/Reverb.h"
#include "dsp/Tone.h"
#include "recipes/Recipes.h"
#include "voice/SpeechBank.h"

namespace soundgen {

namespace {

// One child, cast to the patient drawn at that position. espeak-ng speaks
// the line, then it is played faster (a shorter vocal tract: a younger,
// smaller child) by as much as it takes to put the line's middle pitch on
// the child's own `pitchHz`; `brightDb` tilts the timbre above 2.5 kHz. The
// seven lines, in the game's order:
//   1 hello when tapped, 2 okay / thank you, 3 and 4 complaints while
//   waiting, 5 ouch, 6 swallowing the medicine ("|" marks the two gulps),
//   7 a cheer when all is cured.
// A patient with a cold says both complaints once more with two sniffs
// (`sniffles`) or a little cough after them: the "_cold" lines, which the
// game plays instead of the plain ones while the cold is not cured.
struct Patient {
    SpeechStyle style;
    double speed;  // the usual speed-up; a line's own stays within -25 % / +60 % of it
    double pitchHz;
    double brightDb;
    bool sniffles;
    std::array<const char*, 7> lines;
};

// Indexed by position on the character selection screen, which is what the
// voice files are numbered by (5 is picture set 5, 6 set 6, 7 set 7).
const Patient kPatients[7] = {
    // 1: the spiky-haired boy in the star T-shirt, bright and chatty
    {{"en+m3", 99, 60, 155},
     1.6,
     300,
     1.0,
     false,
     {"[[h'Ej]]! [[j'o:]]!", "[[,oU k'eI]]!", "[['A:]]... [[h'A:]].", "[[,Vg 'Vg]]... [[,Vn]].",
      "[['aU]]! [['aU]]!", "[[,Vm:]] | [[h'a:]]!", "[[w'u:hu:]]! [[j'eI]]!"}},
    // 2: the girl with the buns and the yellow dress, cheerful
    {{"en+f3", 88, 70, 165},
     1.2,
     350,
     2.0,
     true,
     {"[[h'a:i]]! [[h'a:i]]!", "[[,Un 'Un]]!", "[['u:u:]]... [[u:u:]].",
      "[[,i: 'i:i:]]... [[,i:n]].", "[['aI]]! [[j'a:]]!", "[['Vmm]] | [[p'a:]]!",
      "[[j'eI:]]! [[j'eI:]]! [[h,i h,i]]!"}},
    // 3: the small boy with the curls, high and quick
    {{"en+m4", 99, 80, 175},
     1.7,
     360,
     2.5,
     false,
     {"[[h'aI h'aI]]!", "[[h'a:i]]! [[,Un]]!", "[['u:u: ,u:]]... [[,u: 'u:]]...",
      "[[,E 'E:n]], [[,E: 'E:n]]...", "[['aI]]! [[j'a:]]!", "[['Vmm]] | [[p'a:]]!",
      "[[w'a: 'i:]]! [[w'a: 'i:]]!"}},
    // 4: the round-faced boy with freckles, calm and slow-spoken, a soft,
    // darker voice
    {{"en+m2", 95, 45, 125},
     1.6,
     295,
     -3.0,
     false,
     {"[[,a:]]... [[h'aI]].", "[[@m'hm]].", "[[h'Vm:]]... [[h'a:]]...", "[[,oU 'oU]]... [[,oU]].",
      "[['a:]]! [['aU]]!", "[[,Vm:]] | [[h'a:]].", "[[j'eI:]]... [[h,a h,a]]."}},
    // 5: the tall girl with the ponytail, lively, her voice jumps up and down
    {{"en+f4", 96, 90, 170},
     1.2,
     345,
     1.0,
     true,
     {"[[j'a:hu:]]!", "[[j'Ei]]! [[,oU k'eI]]!", "[['e:e:]]... [[,e:]]...",
      "[[,u: n'u:]]... [[n'u:]].", "[[j'a:]]! [['aI]]!", "[['Vmm]] | [[p'ua:]]!",
      "[[w'a:i]]! [[w'a:i]]! [[j'eI]]!"}},
    // 6: the girl with the long blonde hair, gentle and quiet
    {{"en+f1", 86, 40, 135},
     1.2,
     330,
     -2.0,
     true,
     {"[[,oU]]... [[h'aI]].", "[[,Un]]... [[,oU k'eI]].", "[[,a: 'a:a:]]...",
      "[[,hm 'hm:]]... [[,hm]].", "[['aI]]! [['aI aI]].", "[[,Vm:]] | [[h'a:]].",
      "[[j'eI]]! [[h,i h,i h,i]]."}},
    // 7: the tall boy in the orange hoodie, energetic and loud
    {{"en+m6", 99, 70, 165},
     1.65,
     305,
     2.0,
     false,
     {"[[h'Ej h'Ej]]! [[j'o:]]!", "[[j'Ep]]! [[j'Ep]]!", "[['oU ,oU]]... [['oU]].",
      "[[,a: 'A:U]]... [[,Vg]].", "[['aI]]! [['aU]]!", "[[,Vm]] | [[p'a:]]!",
      "[[w'u:hu:]]! [[j'eI j'eI]]!"}},
};

// Where a line's middle pitch sits against the child's own: a cry and a
// cheer go up, the whining complaints a little down.
double linePitch(int line) {
    switch (line) {
        case 3:
        case 4:
            return 0.95;
        case 5:
            return 1.12;
        case 7:
            return 1.1;
        default:
            return 1.0;
    }
}

std::string fileName(int position, int line) {
    std::string name = "chara" + std::to_string(position) + "_" + std::to_string(line);
    if ((position == 1 && line == 4) || (position == 4 && line == 5))
        name += "_1";
    return name + ".ogg";
}

// The complaint line `line` (3 or 4) as said with a cold.
std::string coldFileName(int position, int line) {
    return "chara" + std::to_string(position) + "_" + std::to_string(line) + "_cold.ogg";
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
                style = excited(style, -6, 20, -30);  // whining, up and down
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
              0.16 * i, 0.8f);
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

// A small cough: a voiced "khe" from the chest and a breathy burst.
Samples cough(int rate, double pitchHz, std::uint64_t seed) {
    Buffer b = Buffer::mono(rate);
    for (int i = 0; i < 2; ++i) {
        const double at = 0.2 * i;
        b.add(NoiseBurst{NoiseColor::Pink, 0.09, Envelope::adsr(0.004, 0.05, 0.5, 0.06), seed + i,
                         true, FilterType::Bandpass, 1300, 900, 0.9}
                  .render(rate),
              at, 0.5f);
        b.add(Tone{Wave::Triangle, pitchHz * 0.9, pitchHz * 0.7, 0.07, Envelope::perc(0.004, 0.09)}
                  .render(rate),
              at, 0.25f);
    }
    return b.channel(0);
}

// The timbre tilt, then a little room around the voice: its tail lets the
// line fade out instead of stopping.
Buffer asHeard(const Samples& s, int rate, double brightDb) {
    Buffer out = Buffer::mono(rate);
    out.add(s, 0.0);
    Biquad tilt(FilterType::HighShelf, rate, 2500, 0.7, brightDb);
    tilt.process(out.channel(0));
    Biquad rumble = Biquad::highpass(rate, 120);
    rumble.process(out.channel(0));
    out.resize(out.frames() + out.framesFor(0.35));
    Reverb::apply(out, Reverb::Settings{0.35, 0.55, 0.12f}, false);
    return out;
}

// Plays `s` faster so that its middle pitch, as heard, lands on `targetHz`,
// gliding down through the line when it whines.
Samples toChildPitch(const Samples& s, int rate, const Patient& child, double targetHz,
                     bool glide) {
    auto play = [&](double speed) {
        return glide ? Resampler::glide(s, speed * 1.16, speed * 0.85)
                     : Resampler::varispeed(s, speed);
    };
    // Twice: the first guess, then a correction measured on its result;
    // kept near the child's usual speed so that a pitch misread by an
    // octave cannot turn the child into a chipmunk.
    const double usual = child.speed;
    double speed = usual;
    for (int pass = 0; pass < 3; ++pass) {
        const Buffer heard = asHeard(play(speed), rate, child.brightDb);
        const double measured = PitchTracker::medianHz(heard.channel(0), rate);
        if (measured > 0)
            speed = std::clamp(speed * targetHz / measured, usual * 0.75, usual * 1.6);
    }
    return play(speed);
}

Buffer voiceLine(const SpeechBank& bank, int position, int line, bool cold) {
    const Patient& child = kPatients[position - 1];
    const int rate = bank.rate();
    Samples speech;
    const double target = child.pitchHz * linePitch(line);
    if (line == 6) {
        // Each half is brought to the child's pitch on its own; the gulps
        // are timed after the first.
        Buffer b = Buffer::mono(rate);
        b.add(toChildPitch(bank.get(key(position, "6a")), rate, child, target, false), 0.0);
        double at = b.seconds() + 0.08;
        for (int i = 0; i < 2; ++i, at += 0.32) {
            b.add(gulp(rate, 1.0 + 0.04 * position, 600 + position * 10 + i), at, 0.5f);
        }
        b.add(toChildPitch(bank.get(key(position, "6b")), rate, child, target, false), at + 0.1);
        speech = b.channel(0);
    } else {
        speech = toChildPitch(bank.get(key(position, std::to_string(line))), rate, child, target,
                              line == 3 || line == 4);
    }
    Buffer out = Buffer::mono(rate);
    out.add(speech, 0.0);
    if (cold) {
        const double at = out.seconds() + 0.08;
        if (child.sniffles)
            out.add(sniffs(rate, 700 + position + 10 * line), at);
        else
            out.add(cough(rate, child.pitchHz, 720 + position + 10 * line), at);
    }
    return asHeard(out.channel(0), rate, child.brightDb);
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
            s.make = [p, line](const SpeechBank& bank) { return voiceLine(bank, p, line, false); };
            c.add(std::move(s));
        }
        for (int line = 3; line <= 4; ++line) {
            SoundRecipe s;
            s.name = coldFileName(p, line);
            s.dir = "audio";
            s.kind = SoundKind::Voice;
            s.needsSpeech = true;
            s.make = [p, line](const SpeechBank& bank) { return voiceLine(bank, p, line, true); };
            c.add(std::move(s));
        }
    }
}

}  // namespace soundgen
