// The music: the studio jingle, the title theme (intro and loop), its
// variation, the night lullaby, the waiting room and the clinic.
#include <cmath>
#include <map>
#include <sstream>

#include "Catalog.h"
#include "dsp/Mastering.h"
#include "dsp/Noise.h"
#include "dsp/Resampler.h"
#include "dsp/Reverb.h"
#include "music/Score.h"
#include "music/Song.h"
#include "recipes/RecipeKit.h"
#include "recipes/Recipes.h"
#include "voice/SpeechBank.h"

namespace soundgen {

using namespace kit;

namespace {

struct Chord {
    const char* notes[3];  // close voicing around middle C, low to high
    const char* root;      // bass note
    const char* fifth;
};

const std::map<std::string, Chord>& chords() {
    static const std::map<std::string, Chord> table = {
        {"C", {{"c4", "e4", "g4"}, "c3", "g2"}},    {"G", {{"b3", "d4", "g4"}, "g2", "d3"}},
        {"F", {{"a3", "c4", "f4"}, "f2", "c3"}},    {"Dm", {{"a3", "d4", "f4"}, "d3", "a2"}},
        {"Am", {{"a3", "c4", "e4"}, "a2", "e2"}},   {"Em", {{"b3", "e4", "g4"}, "e2", "b2"}},
        {"Bb", {{"bb3", "d4", "f4"}, "bb2", "f2"}}, {"D", {{"a3", "d4", "f#4"}, "d3", "a2"}},
        {"Bm", {{"b3", "d4", "f#4"}, "b2", "f#2"}}, {"E", {{"b3", "e4", "g#4"}, "e2", "b2"}},
        {"G7", {{"b3", "f4", "g4"}, "g2", "d3"}},
    };
    return table;
}

// Writes one bar of `pattern` per chord of `progression`. In the pattern
// T is the whole chord, 1 2 3 its notes from low to high, R the bass root
// and F the bass fifth; everything else (lengths, rests, accents) is kept.
//   perBar("C G", "R:1 T:1 T:1") == "c3:1 c4+e4+g4:1 c4+e4+g4:1 | g2:1 ..."
std::string perBar(const std::string& progression, const std::string& pattern) {
    std::istringstream names(progression);
    std::string name, out;
    while (names >> name) {
        const Chord& c = chords().at(name);
        std::istringstream tokens(pattern);
        std::string token;
        while (tokens >> token) {
            const std::string rest = token.substr(1);
            switch (token[0]) {
                case 'T':
                    out += std::string(c.notes[0]) + "+" + c.notes[1] + "+" + c.notes[2] + rest;
                    break;
                case '1':
                case '2':
                case '3':
                    out += c.notes[token[0] - '1'] + rest;
                    break;
                case 'R':
                    out += c.root + rest;
                    break;
                case 'F':
                    out += c.fifth + rest;
                    break;
                default:
                    out += token;
            }
            out += ' ';
        }
        out += "| ";
    }
    return out;
}

// Studio jingle, "lu-mo-weee!": two bells, a slide whistle up and a
// sparkling chord that rings out. About 5 s, played once.
Buffer jingle() {
    Song s;
    s.bpm = 120;
    s.beats = 9.2;
    s.tail = 0.4;
    s.reverb = {0.85, 0.35, 0.3f};
    s.parts = {
        {"g5:0.6! c6:2.0! c6+e6+g6:6", Timbre::Bell, 0.5f, 0.0f},
        {"r:2.6 c7:0.25 e7 g7 c8:2", Timbre::Celesta, 0.25f, 0.3f},
        {"r:2.5 c4+g4+e5:6", Timbre::Pad, 0.18f, -0.2f},
        {"r:2.6 c3:6", Timbre::Bass, 0.4f, 0.0f},
    };
    Buffer b = s.render(kRate);
    Buffer whistle = Buffer::mono(kRate);
    whistle.add(render(Tone{Wave::Sine, 660, 2100, 0.5, Envelope::adsr(0.02, 0.1, 0.9, 0.12), 6.0,
                            30.0, 0.0}),
                0.0);
    b.add(whistle, 0.6, 0.28f);
    Mastering::fadeOut(b, 0.8);  // the chord dies away by the 5 s mark
    return b;
}

// The title theme: a bouncy waltz at 900/7 beats a minute, so a bar lasts
// exactly 1.4 s and the two-bar intro 2.8 s.
constexpr double kTitleBpm = 900.0 / 7.0;
const char* kTitleChords = "C G F C Dm G Am G F F C Am Dm G C G";
const char* kTitleMelody =
    "e5:1 g5 c6 | b5:1.5 a5:0.5 g5:1 | a5 c6 a5 | g5:2 e5:1 | d5 e5 f5 | g5 b5 d6 |"
    "c6:1.5 b5:0.5 a5:1 | g5:3 | a5:1 a5:0.5 b5 c6:1 | f5:2 a5:1 | g5 e5 c5 | a4 c5 e5 |"
    "f5 e5 d5 | g5 f5 d5 | c5:2 e5:0.5 g5 | d5:2 g4:1";

Buffer titleIntro() {
    Song s;
    s.bpm = kTitleBpm;
    s.beats = 6;
    s.tail = 0.12;
    s.reverb = {0.7, 0.4, 0.18f};
    s.parts = {
        {"g4:0.5 b4 d5 g5 b5 d6 | f6:1! d6 b5:0.5 g5", Timbre::Celesta, 0.35f, 0.2f},
        {"g4:0.5 b4 d5 g5 b5 d6 | f6:1! d6 b5:0.5 g5", Timbre::Marimba, 0.5f, -0.1f},
        {"g2:3 | g2:1 b2 d3", Timbre::Bass, 0.25f, 0.0f},
        {perBar("G G7", "r:1 T:1 T:1"), Timbre::Pluck, 0.5f, -0.3f},
        {"x:1 x? x? | x x x:0.5 x", Timbre::Block, 0.5f, 0.4f},
    };
    return s.render(kRate);
}

Buffer titleLoop() {
    Song s;
    s.bpm = kTitleBpm;
    s.beats = 48;
    s.loop = true;
    s.reverb = {0.7, 0.4, 0.18f};
    s.parts = {
        {kTitleMelody, Timbre::Marimba, 0.55f, -0.1f},
        {kTitleMelody, Timbre::Celesta, 0.16f, 0.25f, 12},
        {perBar(kTitleChords, "R:1 r:2"), Timbre::Bass, 0.25f, 0.0f},
        {perBar(kTitleChords, "r:1 T:1 T:1?"), Timbre::Pluck, 0.5f, -0.35f},
        {"[x:1 x:0.5? x? x:1?]x16", Timbre::Shaker, 0.45f, 0.35f},
    };
    return s.render(kRate);
}

// A variation of the title in F, in four, on a music box.
Buffer titleVariation() {
    const char* progression = "F C Dm Bb F C Bb F";
    Song s;
    s.bpm = 112;
    s.beats = 32;
    s.loop = true;
    s.reverb = {0.75, 0.45, 0.2f};
    s.parts = {
        {"a5:1 c6 a5 f5 | g5:1.5 e5:0.5 c5:2 | d5:1 f5 a5 d6 | c6 bb5 a5 g5 |"
         "a5:1 c6:0.5 d6 c6:1 a5 | g5 a5:0.5 g5 e5:2 | f5:1 g5 a5 e5 | f5:4",
         Timbre::MusicBox, 0.5f, 0.1f},
        {perBar(progression, "1:0.5 2 3 2 1 2 3 2"), Timbre::Pluck, 0.55f, -0.3f},
        {perBar(progression, "R:1 F R F"), Timbre::Bass, 0.22f, 0.0f},
        {"[x:1 r x r]x8", Timbre::Kick, 0.25f, 0.0f},
        {"[r:0.5 x? r x? r x? r x?]x8", Timbre::Shaker, 0.4f, 0.3f},
    };
    return s.render(kRate);
}

// Crickets for the night: quick trains of high chirps.
void addCrickets(Buffer& b, double seconds, std::uint64_t seed) {
    Noise when(seed);
    for (double at = 0.2; at < seconds; at += when.uniform(0.8, 1.6)) {
        const double f = when.uniform(4200, 4800);
        const float pan = float(when.uniform(-0.8, 0.8));
        for (int i = 0; i < 3; ++i) {
            Samples chirp =
                render(Tone{Wave::Sine, f, f, 0.02, Envelope::adsr(0.003, 0.01, 0.8, 0.01)});
            b.add(chirp, std::fmod(at + 0.05 * i, seconds), 0.05f, pan);
        }
    }
}

// Night falls on the title screen: a slow lullaby in A minor with crickets.
Buffer nightLoop() {
    const char* progression = "Am F C G Am F Dm E";
    Song s;
    s.bpm = 84;
    s.beats = 24;
    s.loop = true;
    s.reverb = {0.85, 0.5, 0.28f};
    s.parts = {
        {"e5:1 a5 c6 | b5:2 a5:1 | g5:1 e5 g5 | d5:3 | e5:1 a5 b5 | c6:1.5 b5:0.5 a5:1 |"
         "f5:1 e5 d5 | e5:2 g#4:1",
         Timbre::MusicBox, 0.55f, 0.15f},
        {perBar(progression, "T:3"), Timbre::Pad, 0.14f, -0.2f},
        {perBar(progression, "R:3?"), Timbre::Bass, 0.3f, 0.0f},
    };
    Buffer b = s.render(kRate);
    addCrickets(b, s.seconds(), 300);
    return b;
}

// The waiting room: a relaxed marimba tune over off-beat chords, A B A
// (176 beats, over a minute and a half, so that a parent waiting with the
// child does not hear it come round every half minute). The B section
// climbs higher over other chords with a celesta answering the marimba.
Buffer waitingRoomLoop() {
    const std::string chordsA = "C Am F G C Am Dm G F G Em Am Dm G C C ";
    const std::string chordsB = "F G Em Am F G C C Dm G C C ";
    const std::string progression = chordsA + chordsB + chordsA;
    const std::string tuneA =
        "e5:0.5 g5 c6:1 g5 e5 | a5:1.5 g5:0.5 e5:2 | f5:0.5 a5 c6:1 a5 f5 | g5:1 d5 b4:2 |"
        "e5:0.5 g5 c6:1 d6 e6 | c6:1.5 a5:0.5 e5:2 | f5:1 a5 d6 c6 | b5:2 r:2 |"
        "a5:1 c6 a5:0.5 g5 f5:1 | g5:1 b5 d6:2 | e6:1 d6:0.5 b5 g5:2 | a5:1 c6 e6:2 |"
        "d6:1 c6:0.5 a5 f5:2 | g5:1 a5 b5 d6 | c6:2 g5:1 e5 | c5:2 r:2 |";
    const std::string tuneB =
        "a5:1 c6 f6:2 | g6:1 f6:0.5 e6 d6:2 | e6:1 d6 b5:2 | c6:1 b5:0.5 a5 e5:2 |"
        "f5:0.5 a5 c6:1 a5 c6 | d6:1.5 c6:0.5 b5:2 | c6:1 e6 g6:2 | e6:3 r:1 |"
        "d6:1 f6 a5:2 | b5:1 d6 g5:2 | c6:1 e5:0.5 g5 c6:2 | g5:2 r:2 |";
    const std::string answerB =
        "r:2 c6:1 a5 | r:2 b5:1 g5 | r:2 g5:1 e5 | r:2 e5:1 c5 |"
        "r:2 f5:1 a5 | r:2 g5:1 d5 | r:2 e5:1 g5 | r:4 |"
        "r:2 a5:1 f5 | r:2 g5:1 b5 | r:2 g5:1 e5 | r:4 |";
    Song s;
    s.bpm = 100;
    s.beats = 176;
    s.loop = true;
    s.reverb = {0.7, 0.45, 0.16f};
    s.parts = {
        {tuneA + tuneB + tuneA, Timbre::Marimba, 0.55f, -0.1f},
        {"r:64 " + answerB + " r:64", Timbre::Celesta, 0.22f, 0.3f},
        {perBar(progression, "r:0.5 T:0.5? r T? r T? r T?"), Timbre::Pluck, 0.5f, 0.35f},
        {perBar(progression, "R:1 r:1 F:1 r:1"), Timbre::Bass, 0.22f, 0.0f},
        {"[x:0.5? x? x x? x? x? x x?]x44", Timbre::Shaker, 0.3f, -0.3f},
        {"[r:1 x:1? r:1 x:1?]x44", Timbre::Block, 0.26f, 0.3f},
    };
    return s.render(kRate);
}

// The clinic: a soft, slow tune on flute and harp under the murmur of a
// waiting room.
// A B A, 176 beats (almost two minutes): the flute's tune, then a second
// section over other chords, then the tune again. The flute carries the
// melody on top of the murmur.
constexpr double kClinicBpm = 92.0;
constexpr double kClinicBeats = 176.0;

Song clinicTune() {
    const std::string chordsA = "G Em C D G Em Am D C D Bm Em Am D G G ";
    const std::string chordsB = "C D G Em C D Bm Em Am D G G ";
    const std::string progression = chordsA + chordsB + chordsA;
    const std::string tuneA =
        "d5:2 b4:1 d5 | e5:3 r:1 | e5:1 g5 e5 c5 | d5:3 r:1 | b4:1 d5 g5:2 | f#5:1 e5 b4:2 |"
        "c5:1 e5 a5 g5 | f#5:3 r:1 | g5:2 e5 | f#5:2 a5 | d5:1 f#5 b5:2 | g5:3 r:1 |"
        "e5:1 a5 c6 b5 | a5:1 f#5 d5:2 | g5:4 | r:4 |";
    const std::string tuneB =
        "e5:2 g5:1 c6 | a5:3 f#5:1 | g5:1 b5 d6 b5 | e5:3 r:1 | c5:1 e5 g5 e5 |"
        "f#5:2 a5:1 d6 | b5:2 f#5 | g5:3 r:1 | a5:1 c6 e6 c6 | d6:2 c6:1 a5 | b5:4 | r:4 |";
    Song s;
    s.bpm = kClinicBpm;
    s.beats = kClinicBeats;
    s.loop = true;
    s.reverb = {0.8, 0.5, 0.22f};
    s.parts = {
        {tuneA + tuneB + tuneA, Timbre::Flute, 0.4f, 0.1f},
        {perBar(progression, "1:1 2 3 2"), Timbre::Pluck, 0.5f, -0.3f},
        {perBar(progression, "T:4"), Timbre::Pad, 0.1f, 0.2f},
        {perBar(progression, "R:2? F:2?"), Timbre::Bass, 0.18f, 0.0f},
    };
    return s;
}

// Phoneme babble for the grown-ups chatting in the waiting room: no words
// of any language, and too muffled to make out anyway.
const char* kMurmurLines[] = {
    "[[h'Em@ na t'Ul@ bam@ s'i:na ,oU l@m'a: n'Eki t@ p'a:l@]]",
    "[[b'a:l@ mi t'oUn@ s@ w'e: ,na:m@ k'ol@ di n'a:]]",
    "[[s'o:ra n'imbo t'e: l@ k'a:m@ ,eI b@ r'u:n@]]",
    "[[m'a: n@ d'i:lo p@ s'Ema ,oU n'a: t'u:l@ ga m'i:]]",
    "[[j'a:n@ k'u:l@ p@ r'e: ,mo: s@ n'Enda l'oU]]",
    "[[d'a:v@ ,i: n@ m'o:l@ s'a: t@ k'i:na b'Em@]]",
};
const char* kMurmurVoices[] = {"en+m3", "en+f2", "en+m1", "en+f4", "en+m6", "en+f1"};
const int kMurmurPitch[] = {35, 55, 30, 60, 40, 50};

void requestMurmur(SpeechBank& bank) {
    for (int i = 0; i < 6; ++i) {
        bank.request("murmur" + std::to_string(i), kMurmurLines[i],
                     SpeechStyle{kMurmurVoices[i], kMurmurPitch[i], 40, 150});
    }
}

Buffer murmur(const SpeechBank& bank, double loopSeconds, double fadeSeconds) {
    const double length = loopSeconds + fadeSeconds;
    Buffer b = Buffer::stereo(kRate, length);
    Noise when(77);
    int i = 0;
    for (double at = 0.0; at < length; at += when.uniform(1.2, 2.6), ++i) {
        const Samples& spoken = bank.get("murmur" + std::to_string(i % 6));
        // From espeak's rate to ours, a little slower and lower: distant adults.
        Samples voice =
            Resampler::varispeed(spoken, bank.rate() / double(kRate) * when.uniform(0.92, 1.0));
        voice = filtered(voice, FilterType::Lowpass, 1100, 0.6);
        voice = filtered(voice, FilterType::Highpass, 180);
        b.add(voice, at, float(when.uniform(0.25, 0.45)), float(when.uniform(-0.8, 0.8)));
    }
    b.resizeSeconds(length);
    Reverb::apply(b, {0.9, 0.6, 0.6f}, false);
    Mastering::crossfadeLoop(b, loopSeconds, fadeSeconds);
    return b;
}

Buffer clinicLoop(const SpeechBank& bank) {
    const Song tune = clinicTune();
    Buffer b = tune.render(kRate);
    // The murmur sits under the tune: a room of people, not a crowd.
    b.add(murmur(bank, tune.seconds(), 2.0), 0.0, 0.8f);
    return b;
}

}  // namespace

void addMusic(Catalog& c) {
    c.add(music("lumowee.ogg", jingle));
    c.add(music("hsp1.ogg", titleIntro));
    c.add(loop("hsp.ogg", titleLoop));
    c.add(loop("hsp2.ogg", titleVariation));
    c.add(loop("hsp3.ogg", nightLoop));
    c.add(loop("hsproom.ogg", waitingRoomLoop));
    requestMurmur(c.speech());
    SoundRecipe clinic;
    clinic.name = "gaya_doctor.ogg";
    clinic.dir = "audio/bgm";
    clinic.kind = SoundKind::Loop;
    clinic.needsSpeech = true;
    clinic.make = clinicLoop;
    c.add(clinic);
}

}  // namespace soundgen
