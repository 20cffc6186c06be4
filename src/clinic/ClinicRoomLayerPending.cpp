// Operations of the room whose parts are not in the room yet: the X-ray walk
// and the hints. They keep the room safe to call and do
// nothing; no control on screen leads to them until their parts are built.
#include "clinic/ClinicRoomLayer.h"

void ClinicRoomLayer::showHintFullBody() {}

void ClinicRoomLayer::showHintEyes() {}

void ClinicRoomLayer::showHintMouth() {}

void ClinicRoomLayer::showHintLeftHand() {}

void ClinicRoomLayer::showHintRightHand() {}

void ClinicRoomLayer::showHintStomatch() {}

void ClinicRoomLayer::showPartHint() {}

void ClinicRoomLayer::stopShowPartHint() {}

void ClinicRoomLayer::showXRayLayer(bool) {}
