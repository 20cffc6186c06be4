#pragma once

// How far the screen is from the design's 480 x 800 towards the shortest
// shape the game is laid out for (3:4, 480 x 640 design points). Screens use
// it to move or shrink what would not fit on a short screen; at 800 and
// taller they keep their 480 x 800 places.
class ScreenShape {
  public:
    static constexpr float kDesignHeight = 800;
    static constexpr float kShortestHeight = 640;

    // 0 at a visible height of 800 or more, 1 at 640 or less, linear between.
    static float shortness();
    // `at800` on a tall screen, `at640` on the shortest, linear between.
    static float between(float at800, float at640);
};
