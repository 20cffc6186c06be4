/*
 * Collects phrases under keys, speaks them in one pass and then hands out the samples by key.
 * Calls go in that order: get finds only what synthesiseAll has already spoken.
 */
#include "voice/SpeechBank.h"

#include <stdexcept>

namespace soundgen {

void SpeechBank::request(const std::string& key, const std::string& text,
                         const SpeechStyle& style) {
    // A repeated key replaces the earlier request.
    requests_[key] = Request{text, style};
}

void SpeechBank::synthesiseAll() {
    if (requests_.empty())
        return;
    VoiceSynth synth;
    rate_ = synth.rate();
    for (const auto& [key, r] : requests_)
        spoken_[key] = synth.speak(r.text, r.style);
}

const Samples& SpeechBank::get(const std::string& key) const {
    const auto it = spoken_.find(key);
    if (it == spoken_.end())
        throw std::out_of_range("nothing was spoken for " + key);
    return it->second;
}

}  // namespace soundgen
