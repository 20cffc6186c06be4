/*
 * Turns the text notation into timed notes in two stages: repeat groups are first written out in
 * full, then the flat text is read token by token with a running beat position. Errors are thrown,
 * so a caller never receives a partial melody. Pitches become equal-tempered frequencies, and
 * transposition is one factor applied to them.
 */
#include "music/Score.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <sstream>
#include <stdexcept>
#include <string>

namespace soundgen {

namespace {

// Expands every "[ ... ]xN" group, innermost first.
std::string expandRepeats(std::string text) {
    for (;;) {
        const std::size_t close = text.find(']');
        if (close == std::string::npos)
            return text;
        // The first ] and the nearest [ before it enclose no other group, so nested repeats unfold
        // from within: [a4 [b4]x2]x2 becomes a4 b4 b4 a4 b4 b4.
        const std::size_t open = text.rfind('[', close);
        if (open == std::string::npos)
            throw std::invalid_argument("unmatched ] in score");
        std::size_t end = close + 1;
        // A bare ] plays the group once, and x0 removes it.
        int times = 1;
        if (end < text.size() && text[end] == 'x') {
            std::size_t digits = end + 1;
            while (digits < text.size() && std::isdigit(static_cast<unsigned char>(text[digits])))
                ++digits;
            times = std::stoi(text.substr(end + 1, digits - end - 1));
            end = digits;
        }
        const std::string body = text.substr(open + 1, close - open - 1);
        std::string repeated;
        for (int i = 0; i < times; ++i)
            repeated += " " + body + " ";
        text = text.substr(0, open) + repeated + text.substr(end);
    }
}

int semitoneOf(char letter) {
    switch (letter) {
        case 'c':
            return 0;
        case 'd':
            return 2;
        case 'e':
            return 4;
        case 'f':
            return 5;
        case 'g':
            return 7;
        case 'a':
            return 9;
        case 'b':
            return 11;
        default:
            return -1;
    }
}

}  // namespace

double Score::frequency(std::string_view name) {
    if (name.empty() || semitoneOf(name[0]) < 0) {
        throw std::invalid_argument("not a note: " + std::string(name));
    }
    int semitone = semitoneOf(name[0]);
    std::size_t i = 1;
    if (i < name.size() && name[i] == '#')
        ++semitone, ++i;
    else if (i < name.size() && name[i] == 'b')
        --semitone, ++i;
    if (i >= name.size())
        throw std::invalid_argument("note without octave: " + std::string(name));
    const int octave = std::stoi(std::string(name.substr(i)));
    // a4 is 12 * 5 + 9 = 69 and gives 440 Hz; cb4 has semitone -1 and so lands on 59, the same as
    // b3.
    const int midi = 12 * (octave + 1) + semitone;
    return 440.0 * std::pow(2.0, (midi - 69) / 12.0);
}

Melody Score::parse(std::string_view text, int transposeSemitones) {
    std::string expanded = expandRepeats(std::string(text));
    std::replace(expanded.begin(), expanded.end(), '|', ' ');  // bar lines are only for the eye
    std::istringstream in(expanded);
    Melody melody;
    double beat = 0.0;
    // Kept outside the loop so that a length carries over, while velocity starts at 0.8 again for
    // each token.
    double length = 1.0;
    std::string token;
    const double shift = std::pow(2.0, transposeSemitones / 12.0);
    while (in >> token) {
        float velocity = 0.8f;
        // Marks come off the end first, as they follow the length in tokens such as g5:0.5!; with
        // several, the leftmost decides.
        while (!token.empty() && (token.back() == '!' || token.back() == '?')) {
            velocity = token.back() == '!' ? 1.0f : 0.5f;
            token.pop_back();
        }
        const std::size_t colon = token.find(':');
        if (colon != std::string::npos) {
            length = std::stod(token.substr(colon + 1));
            token = token.substr(0, colon);
        }
        if (token.empty() || length <= 0.0)
            throw std::invalid_argument("bad score token");
        if (token != "r") {
            Note note{beat, length, {}, velocity};
            std::istringstream chord(token);
            std::string pitch;
            while (std::getline(chord, pitch, '+')) {
                note.freqs.push_back(pitch == "x" ? 0.0 : frequency(pitch) * shift);
            }
            melody.notes.push_back(note);
        }
        // A rest adds no note but still moves the beat: r:1 c5:0.5 e5 puts c5 at 1 and e5 at 1.5,
        // and ends at 2.
        beat += length;
    }
    melody.beats = beat;
    return melody;
}

}  // namespace soundgen
