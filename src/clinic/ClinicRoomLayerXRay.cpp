// The room's side of the X-ray walk: XRayWalk does the work. The switch of
// the view shown to its X-ray look on arrival is in ClinicRoomLayerZoom.cpp.
#include "clinic/ClinicRoomLayer.h"
#include "clinic/XRayWalk.h"

void ClinicRoomLayer::addXRayWalk() {
    xRayWalk_ = XRayWalk::create(this);
    addChild(xRayWalk_);
}

void ClinicRoomLayer::showXRayLayer(bool show) {
    xRayWalk_->showXRayLayer(show);
}
