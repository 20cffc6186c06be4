// What a dragged tool does: on every move over the patient or a zoom view,
// and when it is let go. The decisions are RoomTreatment's.
#include "clinic/ScrollMenuLayer.h"

#include "clinic/MenuPageItemLayer.h"
#include "engine/scene/Sprite.h"
#include "tools/RoomTreatment.h"

RoomTreatment* ScrollMenuLayer::getTreatment() {
    if (treatment_ == nullptr) {
        treatment_ = RoomTreatment::create(this);
        addChild(treatment_);
    }
    return treatment_;
}

void ScrollMenuLayer::treatCharacter(engine::Point p) {
    getTreatment()->treatCharacter(p);
}

void ScrollMenuLayer::treatZoomCharacter(engine::Point p, bool) {
    getTreatment()->treatZoomCharacter(p);
}

void ScrollMenuLayer::runAnimationTreatItem(int toolCode, bool, engine::Point p) {
    getTreatment()->runAnimationTreatItem(toolCode, p);
}
