/*
 * Clears the store's two X-ray flags once the base scene has initialised, and gives the base a
 * CharacterSelectedLayer as main layer when createMainLayer() is called.
 */
#include "screens/CharacterSelectedScene.h"

#include "data/DataManager.h"
#include "engine/core/Create.h"
#include "screens/CharacterSelectedLayer.h"

CharacterSelectedScene* CharacterSelectedScene::create() {
    return engine::create<CharacterSelectedScene>();
}

bool CharacterSelectedScene::init() {
    if (!AbstractScene::init()) {
        return false;
    }
    DataManager* store = DataManager::shareDataManager();
    store->setIsXRay(false);
    store->setIsClickXRay(false);
    return true;
}

void CharacterSelectedScene::createMainLayer() {
    adoptMainLayer(CharacterSelectedLayer::create());
}
