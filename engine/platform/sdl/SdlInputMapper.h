#pragma once

#include <SDL.h>

#include <map>

namespace engine {

class TouchDispatcher;

// Turns SDL input events into touches: the left mouse button is the finger
// with id 0; each SDL finger gets the lowest free id from 1 up while it is
// down. Positions are window pixels, top-left origin.
class SdlInputMapper {
  public:
    SdlInputMapper(int windowWidth, int windowHeight);

    // True when the event was input that it handled.
    bool handle(const SDL_Event& event, TouchDispatcher& touches);
    // Cancels every touch in progress (the window lost the input).
    void cancelAll(TouchDispatcher& touches);

  private:
    bool handleMouse(const SDL_Event& event, TouchDispatcher& touches);
    bool handleFinger(const SDL_Event& event, TouchDispatcher& touches);
    int claimId(SDL_FingerID finger);

    int width_;
    int height_;
    bool mouseDown_ = false;
    std::map<SDL_FingerID, int> fingers_;
};

}  // namespace engine
