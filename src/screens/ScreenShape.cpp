/*
 * Measures how short the screen is and blends layout values by that share.
 */
#include "screens/ScreenShape.h"

#include <algorithm>

#include "engine/scene/Director.h"

float ScreenShape::shortness() {
    float h = engine::Director::instance().getWinSize().height;
    float share = (kDesignHeight - h) / (kDesignHeight - kShortestHeight);
    return std::clamp(share, 0.0f, 1.0f);
}

// At height 720 the share is 0.5, so between(100, 60) gives 80.
float ScreenShape::between(float at800, float at640) {
    return at800 + (at640 - at800) * shortness();
}
