/*
 * Opens a plain SDL window, presents one white frame and records when that happened, then idles or
 * redraws at 60 Hz until the time is up, depending on the mode. The trace is written right after
 * the first present, before the loop starts.
 */
#include "BareWindow.h"

#include <SDL.h>

#include <cstdio>
#include <cstdlib>

#include "BenchProcess.h"

namespace bench {

namespace {

// Does nothing when the variable is unset or the file can't be opened.
void tracePresent() {
    if (const char* path = std::getenv("SUNNYWARD_FRAME_TRACE")) {
        if (std::FILE* f = std::fopen(path, "w")) {
            std::fprintf(f, "present %.3f\n", nowMs());
            std::fclose(f);
        }
    }
}

void clearAndPresent(SDL_Renderer* renderer) {
    SDL_SetRenderDrawColor(renderer, 255, 255, 255, 255);
    SDL_RenderClear(renderer);
    SDL_RenderPresent(renderer);
}

}  // namespace

int runBareWindow(const std::string& mode, double seconds) {
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_TIMER) != 0) {
        std::fprintf(stderr, "bare window: %s\n", SDL_GetError());
        return 1;
    }
    SDL_Window* window = SDL_CreateWindow("bare", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                          480, 800, SDL_WINDOW_SHOWN);
    SDL_Renderer* renderer =
        window != nullptr
            ? SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE)
            : nullptr;
    if (renderer == nullptr) {
        std::fprintf(stderr, "bare window: %s\n", SDL_GetError());
        return 1;
    }
    clearAndPresent(renderer);
    tracePresent();
    const double step = 1000.0 / 60;
    double start = nowMs();
    double next = start + step;
    // Only the elapsed time ends this loop; events are drained and dropped, a request to quit
    // included.
    while (mode != "once" && nowMs() - start < seconds * 1000) {
        SDL_Event event;
        while (SDL_PollEvent(&event) != 0) {
        }
        if (mode == "redraw") {
            clearAndPresent(renderer);
        }
        double wait = next - nowMs();
        if (wait > 0) {
            // The cast drops the fraction, so a 16.67 ms wait sleeps 16 ms.
            SDL_Delay(static_cast<Uint32>(wait));
        }
        // Deadlines advance by a fixed step from the start, so sleep errors don't add up.
        next += step;
    }
    SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window);
    SDL_Quit();
    return 0;
}

}  // namespace bench
