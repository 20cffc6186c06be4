/*
 * Times repeated calls of a frame function on a steady clock and keeps the fastest round's mean,
 * with a pixel read to make the renderer finish.
 */
#include "FrameTiming.h"

#include <algorithm>
#include <chrono>
#include <cstdint>

namespace frametiming {

void waitForRenderer(SDL_Renderer* renderer) {
    uint32_t pixel = 0;
    SDL_Rect one{0, 0, 1, 1};
    // Reading a pixel back forces the queued drawing to complete first; 4 is the row's size in
    // bytes.
    SDL_RenderReadPixels(renderer, &one, SDL_PIXELFORMAT_ARGB8888, &pixel, 4);
}

double msPerFrame(int frames, const std::function<void()>& frame, int warmUp) {
    for (int i = 0; i < warmUp; ++i) {
        frame();
    }
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < frames; ++i) {
        frame();
    }
    const auto spent = std::chrono::steady_clock::now() - start;
    return std::chrono::duration<double, std::milli>(spent).count() / frames;
}

double bestOfRounds(int frames, int rounds, const std::function<void()>& frame) {
    double best = 1e9;
    for (int round = 0; round < rounds; ++round) {
        // 200 frames in 10 rounds make 20 each; the minimum of 1 avoids a division by zero.
        best = std::min(best, msPerFrame(std::max(1, frames / rounds), frame));
    }
    return best;
}

}  // namespace frametiming
