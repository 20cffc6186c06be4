#pragma once

#include <SDL.h>

#include <vector>

#include "engine/render/sdl/BlendSupport.h"

namespace engine {

enum class TransitionKind;

// Puts the two window-sized pictures of a transition (the outgoing and the
// incoming scene, each rendered into a target) on the screen for one moment
// of the transition. All geometry is in window pixels, y down.
class TransitionCompositor {
  public:
    TransitionCompositor(SDL_Renderer* renderer, const BlendSupport& blend);

    // `progress` runs from 0 (only the outgoing scene) to 1 (only the incoming).
    void compose(TransitionKind kind, float progress, SDL_Texture* out, SDL_Texture* in, int width,
                 int height);

    // The veil of a fade over the scene already drawn on the output (the
    // kinds TransitionFrame::isVeil names), without render targets.
    void veil(TransitionKind kind, float progress);

  private:
    struct Quad {
        SDL_FPoint corners[4];  // top-left, top-right, bottom-right, bottom-left
    };

    void rotoZoom(float t);
    void jumpZoom(float t);
    void moveIn(float t, float dx, float dy);
    void slideIn(float t, float dx, float dy);
    void flip(float t, bool aroundVertical);
    void fadeThrough(float t, uint8_t grey);
    void fadeVeil(float t, uint8_t grey);
    void tiles(float t, bool towardsTopRight);
    void stripes(float t, bool upwards);
    void pageTurn(float t);

    void drawWhole(SDL_Texture* texture, float offsetX, float offsetY);
    void drawTransformed(SDL_Texture* texture, float scale, float degrees, float dx, float dy);
    void drawQuad(SDL_Texture* texture, const Quad& quad, uint8_t shade = 255);
    void drawPolygon(SDL_Texture* texture, const std::vector<SDL_FPoint>& screen,
                     const std::vector<SDL_FPoint>& source, uint8_t shade);
    void fillScreen(uint8_t r, uint8_t g, uint8_t b, uint8_t a);
    void drawTile(SDL_Texture* texture, float x, float y, float w, float h, float sx, float sy);

    SDL_Renderer* renderer_;
    const BlendSupport& blend_;
    SDL_Texture* out_ = nullptr;
    SDL_Texture* in_ = nullptr;
    float w_ = 0;
    float h_ = 0;
    std::vector<SDL_Vertex> vertices_;
    std::vector<int> indices_;
};

}  // namespace engine
