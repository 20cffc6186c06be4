// Operations of the room whose parts are not in the room yet: the zoom
// views, the X-ray walk and the hints. They keep the room safe to call and do
// nothing; no control on screen leads to them until their parts are built.
#include "clinic/ClinicRoomLayer.h"

void ClinicRoomLayer::scrollScreen(bool) {}

bool ClinicRoomLayer::treatPartZoom(int, engine::Sprite*, bool) {
    return false;
}

void ClinicRoomLayer::moveEyeZoom(engine::Sprite*) {}

void ClinicRoomLayer::showHintFullBody() {}

void ClinicRoomLayer::showHintEyes() {}

void ClinicRoomLayer::showHintMouth() {}

void ClinicRoomLayer::showHintLeftHand() {}

void ClinicRoomLayer::showHintRightHand() {}

void ClinicRoomLayer::showHintStomatch() {}

void ClinicRoomLayer::showPartHint() {}

void ClinicRoomLayer::stopShowPartHint() {}

void ClinicRoomLayer::backEyeZoomToDefault() {}

void ClinicRoomLayer::showXRayLayer(bool) {}

void ClinicRoomLayer::changeXRayLayer() {}
