/*
 * Wraps one page's layer in a scene: init stores the page number, then fails if the base scene or
 * the layer cannot be built.
 */
#include "SampleScene.h"

#include "SampleLayer.h"
#include "engine/core/Create.h"

namespace sample {

SampleScene* SampleScene::create(int page) {
    return engine::create<SampleScene>(page);
}

bool SampleScene::init(int page) {
    if (!Scene::init()) {
        return false;
    }
    page_ = page;
    SampleLayer* layer = SampleLayer::create(page);
    if (layer == nullptr) {
        return false;
    }
    addChild(layer);
    return true;
}

}  // namespace sample
