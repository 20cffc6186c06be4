#pragma once

#include "engine/core/Size.h"

namespace engine {

// Tells when the game should be laid out again for a new output size. A
// window being dragged larger reports a new size nearly every frame: the
// layout follows only once the size has stayed the same for a few frames,
// so that a drag costs one relayout, not dozens.
class ResizeSettler {
  public:
    static constexpr int kSettleFrames = 6;

    // `laidOutFor`: the output size the game is laid out for now.
    explicit ResizeSettler(Size laidOutFor) : laidOutFor_(laidOutFor), seen_(laidOutFor) {}

    // Called once a frame with the output's size. true on the one frame the
    // layout should take this size; an empty size (a minimised window) is
    // ignored.
    bool settled(Size output);
    Size laidOutFor() const { return laidOutFor_; }

  private:
    Size laidOutFor_;
    Size seen_;
    int stableFrames_ = 0;
};

}  // namespace engine
