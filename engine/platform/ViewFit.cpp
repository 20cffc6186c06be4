/*
 * Stateless size arithmetic: one function picks the size a window opens at, one cuts an output
 * down to the range of shapes the game is laid out for, and one scales and centres a picture
 * inside an output.
 */
#include "engine/platform/ViewFit.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace engine {

Size ViewFit::windowSize(Size design, Size usable) {
    if (design.width <= usable.width && design.height <= usable.height) {
        return design;
    }
    // Whole steps of the design's smallest whole-pixel shape keep its
    // aspect exact, so the layout height does not pick up a rounding row.
    int w = std::max(1, static_cast<int>(design.width));
    int h = std::max(1, static_cast<int>(design.height));
    int common = std::gcd(w, h);
    int stepW = w / common;
    int stepH = h / common;
    // For 480x800 the common divisor is 160, so a step is 3x5; a usable area of 1000x700 allows
    // min(333.3, 140) = 140 steps, which gives 420x700.
    int steps = static_cast<int>(std::min(usable.width / static_cast<float>(stepW),
                                          usable.height / static_cast<float>(stepH)));
    // A usable area smaller than one step, or negative, still yields a size above zero.
    steps = std::max(1, steps);
    return Size(static_cast<float>(stepW * steps), static_cast<float>(stepH * steps));
}

Size ViewFit::layoutFrame(Size output) {
    float w = std::max(1.0f, output.width);
    float h = std::max(1.0f, output.height);
    // An output of 1000x800 is too wide, so it keeps its height and the width becomes 600.
    if (w > h * kWidest) {
        return Size(std::round(h * kWidest), h);
    }
    if (w < h * kNarrowest) {
        return Size(w, std::round(w / kNarrowest));
    }
    return Size(w, h);
}

Rect ViewFit::place(Size picture, Size output) {
    // An empty picture would divide by zero below, so it gets the whole output.
    if (picture.width <= 0 || picture.height <= 0) {
        return Rect(0, 0, output.width, output.height);
    }
    float scale = std::min(output.width / picture.width, output.height / picture.height);
    float w = picture.width * scale;
    float h = picture.height * scale;
    return Rect((output.width - w) / 2, (output.height - h) / 2, w, h);
}

}  // namespace engine
