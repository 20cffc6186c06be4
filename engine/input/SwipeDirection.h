#pragma once

namespace engine {

// Swipe directions, usable as a bit mask.
enum SwipeDirection : unsigned {
    SwipeRight = 1u << 0,
    SwipeLeft = 1u << 1,
    SwipeUp = 1u << 2,
    SwipeDown = 1u << 3,
    SwipeAll = SwipeRight | SwipeLeft | SwipeUp | SwipeDown
};

}  // namespace engine
