#pragma once

#include "engine/core/Rect.h"
#include "engine/core/Size.h"

namespace engine {

// Where the game's portrait picture goes on a screen of any shape. The game
// is laid out for shapes from 9:21 (tall phone) to 3:4 (tablet); a window
// outside that range shows the picture at the nearest shape with bars.
class ViewFit {
  public:
    // Width over height of the narrowest and the widest laid-out shape.
    static constexpr float kNarrowest = 9.0f / 21.0f;
    static constexpr float kWidest = 3.0f / 4.0f;

    // The window size to open with: `design` when it fits inside `usable`,
    // else the largest whole-pixel size of exactly the design's shape that
    // does (for 480x800 a multiple of 3x5, so the layout stays 480x800).
    static Size windowSize(Size design, Size usable);
    // The part of an output of this size that the game is laid out for:
    // the whole output when its shape is in range, else the largest
    // in-range shape inside it.
    static Size layoutFrame(Size output);
    // The picture of shape `picture` as large as it fits in `output`,
    // centred (output pixels, top-left origin).
    static Rect place(Size picture, Size output);
};

}  // namespace engine
