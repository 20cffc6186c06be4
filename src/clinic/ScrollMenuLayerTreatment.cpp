// What a dragged tool does: on every move over the patient or a zoom view,
// and when it is let go. For now the patient's eyes follow the tool and
// every tool goes straight back to its slot when it is let go.
#include "characters/AbstractCharacter.h"
#include "clinic/ClinicCodes.h"
#include "clinic/ClinicRoomDelegate.h"
#include "clinic/ScrollMenuLayer.h"

void ScrollMenuLayer::treatCharacter(engine::Point p) {
    if (currentCharacter_ != nullptr) {
        currentCharacter_->setMoveEyesAround(p);
    }
}

void ScrollMenuLayer::treatZoomCharacter(engine::Point, bool) {}

void ScrollMenuLayer::runAnimationTreatItem(int, bool, engine::Point) {
    backItemToDefault();
    if (partZoom_ == ZoomPartEye && delegate_ != nullptr) {
        delegate_->backEyeZoomToDefault();
    }
}
