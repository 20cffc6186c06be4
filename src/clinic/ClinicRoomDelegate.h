#pragma once

#include "engine/core/Point.h"

namespace engine {
class Sprite;
}

// How the clinic room's children (patient, buttons, tool menu, zoom views,
// note, result card) call back into the room without knowing its class. The
// room owns all of them and outlives them; they keep this pointer unowned and
// never delete through it, so the interface has no destructor of its own.
// The operations are declared in a fixed order; do not reorder or insert.
class ClinicRoomDelegate {
  public:
    virtual void activeButton(int pageIndex, int pagesMoved, bool forward) = 0;
    virtual void zoomPartCharacter(int zoomPart) = 0;
    virtual void setDisableTouchLayer(bool enable) = 0;
    virtual void scrollScreen(bool scroll) = 0;
    virtual void hideZoomLayer() = 0;
    virtual void showZoomLayer(bool show) = 0;
    virtual bool treatPartZoom(int zoomPart, engine::Sprite* tool, bool released) = 0;
    virtual void showHealLayer(bool show) = 0;
    virtual void backToWaittingRoom() = 0;
    virtual void moveEyeZoom(engine::Sprite* tool) = 0;
    virtual void showHintFullBody() = 0;
    virtual void showHintEyes() = 0;
    virtual void showHintMouth() = 0;
    virtual void showHintLeftHand() = 0;
    virtual void showHintRightHand() = 0;
    virtual void showHintStomatch() = 0;
    virtual void setIsShowNote(bool shown) = 0;
    virtual void showPartHint() = 0;
    virtual void stopShowPartHint() = 0;
    virtual void disableZoomBtn(bool disable) = 0;
    virtual void backEyeZoomToDefault() = 0;
    virtual void showXRayLayer(bool show) = 0;
    virtual void changeXRayLayer() = 0;
    virtual bool isEarPhoneApear() = 0;
    virtual void setIsEarPhoneApear(bool apear) = 0;
    virtual bool isMovingEarPhone() = 0;
    virtual void setIsMovingEarPhone(bool moving) = 0;
    virtual void setMovingEarPhone(engine::Point point) = 0;
    virtual bool checkEarPhoneContentPoint(engine::Point point) = 0;
    virtual void hideEarPhone() = 0;
    virtual bool getIsEarPhoneRuningBack() = 0;
};
