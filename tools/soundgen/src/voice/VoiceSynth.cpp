/*
 * Ties espeak-ng's global engine to an object's lifetime and turns text into float samples. The
 * audio arrives through a call-back that appends to whichever buffer speak has set, so calls to
 * speak must not overlap.
 */
#include "voice/VoiceSynth.h"

#include <espeak-ng/speak_lib.h>

#include <cstring>
#include <stdexcept>

namespace soundgen {

namespace {

// espeak-ng hands its output to a plain C call-back; it collects here.
Samples* gCollect = nullptr;

int collect(short* wave, int count, espeak_EVENT*) {
    if (wave && gCollect) {
        // Scales 16-bit samples to -1..1: 16384 becomes 0.5.
        for (int i = 0; i < count; ++i)
            gCollect->push_back(float(wave[i]) / 32768.0f);
    }
    // Zero tells espeak-ng to carry on; 1 would stop the synthesis.
    return 0;
}

}  // namespace

VoiceSynth::VoiceSynth() {
    rate_ = espeak_Initialize(AUDIO_OUTPUT_SYNCHRONOUS, 0, nullptr, espeakINITIALIZE_DONT_EXIT);
    if (rate_ <= 0)
        throw std::runtime_error("espeak-ng could not start (is espeak-ng-data installed?)");
    espeak_SetSynthCallback(collect);
}

VoiceSynth::~VoiceSynth() {
    espeak_Terminate();
}

Samples VoiceSynth::speak(const std::string& text, const SpeechStyle& style) {
    if (espeak_SetVoiceByName(style.voice.c_str()) != EE_OK) {
        throw std::runtime_error("espeak-ng has no voice " + style.voice);
    }
    // The final 0 makes each value absolute, not relative to the current setting.
    espeak_SetParameter(espeakRATE, style.wordsPerMinute, 0);
    espeak_SetParameter(espeakPITCH, style.pitch, 0);
    espeak_SetParameter(espeakRANGE, style.range, 0);
    Samples out;
    gCollect = &out;
    // The size includes the terminating zero.
    const espeak_ERROR result = espeak_Synth(text.c_str(), text.size() + 1, 0, POS_CHARACTER, 0,
                                             espeakCHARS_UTF8 | espeakPHONEMES, nullptr, nullptr);
    // Output must be finished before the pointer is cleared, and the pointer cleared before any
    // throw, because it refers to a local.
    espeak_Synchronize();
    gCollect = nullptr;
    if (result != EE_OK)
        throw std::runtime_error("espeak-ng could not say: " + text);
    return out;
}

}  // namespace soundgen
