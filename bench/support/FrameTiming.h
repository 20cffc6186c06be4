#pragma once

#include <SDL.h>

#include <functional>

// Timing shared by the frame benchmarks: milliseconds per frame, best of
// several rounds so that a busy moment of a shared machine does not count.
namespace frametiming {

// Waits until the renderer has really drawn (GL runs behind the calls).
void waitForRenderer(SDL_Renderer* renderer);

// Mean milliseconds of `frames` calls of `frame`, after `warmUp` untimed ones.
double msPerFrame(int frames, const std::function<void()>& frame, int warmUp = 0);

// The fastest of `rounds` rounds of frames / rounds frames each.
double bestOfRounds(int frames, int rounds, const std::function<void()>& frame);

}  // namespace frametiming
