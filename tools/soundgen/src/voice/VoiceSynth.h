#pragma once

#include <string>

#include "dsp/Buffer.h"

namespace soundgen {

// How espeak-ng should say something: a voice with its variant ("en+f3"),
// base pitch and pitch range (0..100) and speed in words per minute.
struct SpeechStyle {
    std::string voice = "en+f3";
    int pitch = 50;
    int range = 50;
    int wordsPerMinute = 160;
};

// The speech synthesiser (espeak-ng, 22,050 Hz mono). espeak-ng keeps global
// state and is not thread-safe: make one instance and use it from one thread.
class VoiceSynth {
  public:
    VoiceSynth();  // throws std::runtime_error if espeak-ng cannot start
    ~VoiceSynth();
    VoiceSynth(const VoiceSynth&) = delete;
    VoiceSynth& operator=(const VoiceSynth&) = delete;

    // `text` may hold espeak phoneme mnemonics in [[ ]], which keeps the
    // lines free of any one language.
    Samples speak(const std::string& text, const SpeechStyle& style);
    int rate() const { return rate_; }

  private:
    int rate_ = 22050;
};

}  // namespace soundgen
