#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "engine/core/Ref.h"

// A bank of named sound effects. It preloads its files into the audio engine
// in `init` and remembers, per file, the id of that file's latest play, so
// that pause, resume and stop reach that play only (earlier plays of the same
// file run to their end). Before the first play a slot holds no id and the
// pause, resume and stop of that file do nothing. Effects are never looped.
class SoundBank : public engine::Ref {
  public:
    static constexpr unsigned kNoEffect = 0;

    virtual bool init();

    // The id of the latest play in `slot`, kNoEffect before the first.
    unsigned effectId(size_t slot) const;

  protected:
    // `files` in id order (one slot each); `preloadOrder` when the preloads
    // run in another order than the ids.
    explicit SoundBank(std::vector<std::string> files, std::vector<std::string> preloadOrder = {});
    // A bank whose files are chosen per play (the patient's voice).
    explicit SoundBank(size_t slots);

    static void preload(const std::vector<std::string>& files);
    void playSlot(size_t slot);
    void playFileInSlot(const std::string& file, size_t slot);
    void pauseSlot(size_t slot) const;
    void resumeSlot(size_t slot) const;
    void stopSlot(size_t slot) const;

  private:
    std::vector<std::string> files_;
    std::vector<std::string> preloadOrder_;
    std::vector<unsigned> ids_;
};
