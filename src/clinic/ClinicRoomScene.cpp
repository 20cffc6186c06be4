#include "clinic/ClinicRoomScene.h"

#include "clinic/ClinicRoomLayer.h"
#include "engine/core/Create.h"

ClinicRoomScene* ClinicRoomScene::create() {
    return engine::create<ClinicRoomScene>();
}

void ClinicRoomScene::createMainLayer() {
    adoptMainLayer(ClinicRoomLayer::create());
}

ClinicRoomLayer* ClinicRoomScene::getRoom() const {
    return dynamic_cast<ClinicRoomLayer*>(getMainLayer());
}
