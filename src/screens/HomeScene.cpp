/*
 * Builds the title scene and hands it a HomeLayer as main layer.
 */
#include "screens/HomeScene.h"

#include "engine/core/Create.h"
#include "screens/HomeLayer.h"

HomeScene* HomeScene::create() {
    return engine::create<HomeScene>();
}

void HomeScene::createMainLayer() {
    adoptMainLayer(HomeLayer::create());
}
