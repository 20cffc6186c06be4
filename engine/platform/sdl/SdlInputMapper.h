#pragma once

#include <SDL.h>

#include <map>

#include "engine/platform/sdl/SdlOutput.h"

namespace engine {

class TouchDispatcher;

// Turns SDL input events into touches: the left mouse button is the finger
// with id 0; each SDL finger gets the lowest free id from 1 up while it is
// down. Positions are the game view's pixels, top-left origin: window
// coordinates scaled to output pixels (high-density displays) and moved by
// the view's place in the window (bars beside a fitted picture).
class SdlInputMapper {
  public:
    // A view filling a window of this size, one pixel per window unit.
    SdlInputMapper(int windowWidth, int windowHeight);

    void setView(const ViewMapping& view) { view_ = view; }

    // True when the event was input that it handled.
    bool handle(const SDL_Event& event, TouchDispatcher& touches);
    // Cancels every touch in progress (the window lost the input).
    void cancelAll(TouchDispatcher& touches);

  private:
    bool handleMouse(const SDL_Event& event, TouchDispatcher& touches);
    bool handleFinger(const SDL_Event& event, TouchDispatcher& touches);
    int claimId(SDL_FingerID finger);
    Point toView(float windowX, float windowY) const;

    ViewMapping view_;
    bool mouseDown_ = false;
    std::map<SDL_FingerID, int> fingers_;
};

}  // namespace engine
