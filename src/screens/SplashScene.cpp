/*
 * Gives the base scene a new SplashLayer as its main layer.
 */
#include "screens/SplashScene.h"

#include "engine/core/Create.h"
#include "screens/SplashLayer.h"

SplashScene* SplashScene::create() {
    return engine::create<SplashScene>();
}

void SplashScene::createMainLayer() {
    adoptMainLayer(SplashLayer::create());
}
