/*
 * Creates the room as main layer, also holding it in room_; the destructor stands where
 * ClinicRoomLayer is complete.
 */
#include "clinic/ClinicRoomScene.h"

#include "clinic/ClinicRoomLayer.h"
#include "engine/core/Create.h"

ClinicRoomScene* ClinicRoomScene::create() {
    return engine::create<ClinicRoomScene>();
}

ClinicRoomScene::~ClinicRoomScene() = default;

void ClinicRoomScene::createMainLayer() {
    room_ = ClinicRoomLayer::create();
    adoptMainLayer(room_.get());
}
