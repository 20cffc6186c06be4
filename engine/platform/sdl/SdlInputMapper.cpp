/*
 * Translates SDL mouse and finger events into began, moved, ended and cancelled touches on a
 * dispatcher. Each event is offered to the mouse handler first and then to the finger handler;
 * both convert positions through the same view mapping. The mapper remembers whether the mouse
 * button is down and which id each finger holds, so moves and releases without a matching press
 * are dropped. setView has to be called again whenever the view's place or scale changes, or
 * touches land in the wrong spot.
 */
#include "engine/platform/sdl/SdlInputMapper.h"

#include <set>

#include "engine/input/TouchDispatcher.h"

namespace engine {

SdlInputMapper::SdlInputMapper(int windowWidth, int windowHeight) {
    view_.windowWidth = static_cast<float>(windowWidth);
    view_.windowHeight = static_cast<float>(windowHeight);
}

Point SdlInputMapper::toView(float windowX, float windowY) const {
    // With 2 pixels per unit and a view starting at pixel 100, window x 150 becomes 300 - 100 =
    // 200. A point on the left bar comes out negative and is passed on as it is.
    return Point(windowX * view_.pixelsPerUnitX - view_.viewOrigin.x,
                 windowY * view_.pixelsPerUnitY - view_.viewOrigin.y);
}

bool SdlInputMapper::handle(const SDL_Event& event, TouchDispatcher& touches) {
    return handleMouse(event, touches) || handleFinger(event, touches);
}

bool SdlInputMapper::handleMouse(const SDL_Event& event, TouchDispatcher& touches) {
    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN:
            // Touch screens also send made-up mouse events; the finger
            // events already cover them.
            if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT) {
                // Returns true although no touch is made: the event was recognised as input, and
                // the caller need not look at it further.
                return true;
            }
            // A second press without a release between would begin touch 0 twice.
            if (mouseDown_) {
                return true;
            }
            mouseDown_ = true;
            touches.injectBegan(
                0, toView(static_cast<float>(event.button.x), static_cast<float>(event.button.y)));
            return true;
        case SDL_MOUSEMOTION:
            // Motion counts only as a drag; hovering with the button up produces no touch.
            if (mouseDown_ && event.motion.which != SDL_TOUCH_MOUSEID) {
                touches.injectMoved(0, toView(static_cast<float>(event.motion.x),
                                              static_cast<float>(event.motion.y)));
            }
            return true;
        case SDL_MOUSEBUTTONUP:
            if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT ||
                !mouseDown_) {
                return true;
            }
            mouseDown_ = false;
            touches.injectEnded(
                0, toView(static_cast<float>(event.button.x), static_cast<float>(event.button.y)));
            return true;
        default:
            return false;
    }
}

bool SdlInputMapper::handleFinger(const SDL_Event& event, TouchDispatcher& touches) {
    if (event.type != SDL_FINGERDOWN && event.type != SDL_FINGERMOTION &&
        event.type != SDL_FINGERUP) {
        return false;
    }
    const SDL_TouchFingerEvent& f = event.tfinger;
    // SDL gives finger positions as fractions of the window from 0 to 1, so they are scaled to
    // window units first: 0.5 in a window 480 wide is 240.
    Point px = toView(f.x * view_.windowWidth, f.y * view_.windowHeight);
    auto known = fingers_.find(f.fingerId);
    if (event.type == SDL_FINGERDOWN) {
        // A repeated down event for a finger already held is ignored, which keeps its id
        // unchanged.
        if (known == fingers_.end()) {
            touches.injectBegan(claimId(f.fingerId), px);
        }
    } else if (known != fingers_.end()) {
        if (event.type == SDL_FINGERMOTION) {
            touches.injectMoved(known->second, px);
        } else {
            // The id is read through the iterator, so the entry may be erased only after this
            // call.
            touches.injectEnded(known->second, px);
            fingers_.erase(known);
        }
    }
    return true;
}

// Finds the lowest free id by counting up from 1 past those in use: with 1 and 3 taken, the new
// finger gets 2. Id 0 is never handed out, as it belongs to the mouse.
int SdlInputMapper::claimId(SDL_FingerID finger) {
    std::set<int> used;
    for (const auto& entry : fingers_) {
        used.insert(entry.second);
    }
    int id = 1;
    while (used.count(id) != 0) {
        ++id;
    }
    fingers_[finger] = id;
    return id;
}

// Forgets every press as well as cancelling it, so a release that arrives later finds no match and
// is ignored.
void SdlInputMapper::cancelAll(TouchDispatcher& touches) {
    if (mouseDown_) {
        touches.injectCancelled(0);
        mouseDown_ = false;
    }
    for (const auto& entry : fingers_) {
        touches.injectCancelled(entry.second);
    }
    fingers_.clear();
}

}  // namespace engine
