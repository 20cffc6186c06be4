#pragma once

#include <map>
#include <string>
#include <vector>

#include "dsp/Buffer.h"
#include "voice/VoiceSynth.h"

namespace soundgen {

// Everything the recipes want spoken, synthesised once on one thread
// before the (threaded) recipes that use it run.
class SpeechBank {
  public:
    void request(const std::string& key, const std::string& text, const SpeechStyle& style);
    void synthesiseAll();  // runs espeak-ng; call from a single thread
    // The speech for `key`; throws std::out_of_range for an unknown key.
    const Samples& get(const std::string& key) const;
    int rate() const { return rate_; }
    bool empty() const { return requests_.empty(); }

  private:
    struct Request {
        std::string text;
        SpeechStyle style;
    };
    std::map<std::string, Request> requests_;
    std::map<std::string, Samples> spoken_;
    int rate_ = 22050;
};

}  // namespace soundgen
