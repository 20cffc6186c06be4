#include "app/AbstractScene.h"

#include <algorithm>
#include <functional>

#include "app/GameLog.h"
#include "engine/core/Create.h"
#include "engine/platform/Log.h"
#include "engine/scene/Director.h"
#include "engine/scene/Transition.h"

namespace {

using SceneList = std::vector<engine::RefPtr<AbstractScene>>;

// Created before start-up and never destroyed, so no scene is released
// after the director has gone at process exit.
SceneList& navigationList() {
    static SceneList* list = new SceneList();
    return *list;
}

// Scenes kept in the list: the running one and the one below it.
constexpr size_t kReachableScenes = 2;

struct TransitionStyle {
    bool none;
    engine::TransitionKind kind;
    float duration;
};

TransitionStyle styleOf(TransitionScene transition) {
    using K = engine::TransitionKind;
    static constexpr K kKinds[] = {
        K::RotoZoom,
        K::RotoZoom,
        K::JumpZoom,
        K::MoveInLeft,
        K::MoveInRight,
        K::RotoZoom,
        K::MoveInBottom,
        K::SlideInLeft,
        K::SlideInRight,
        K::SlideInBottom,
        K::SlideInTop,
        K::FlipX,
        K::FlipY,
        K::FadeWhite,
        K::FadeBlack,
        K::TileFadeTopRight,
        K::TileFadeBottomLeft,
        K::StripeFadeUp,
        K::StripeFadeDown,
        K::PageTurn,
    };
    const int value = static_cast<int>(transition);
    if (value <= TransitionNone || value > TransitionPageTurn) {
        if (value != TransitionNone) {
            engine::logDebug(kGameLogTag, "unknown transition %d, showing the scene directly",
                             value);
        }
        return {true, K::RotoZoom, 0};
    }
    const bool fade = transition == TransitionFadeWhite || transition == TransitionFadeBlack;
    return {false, kKinds[value], fade ? 1.0f : 0.5f};
}

engine::Scene* wrap(engine::Scene* scene, TransitionScene transition) {
    const TransitionStyle style = styleOf(transition);
    if (style.none) {
        return scene;
    }
    return engine::Transition::create(style.kind, style.duration, scene);
}

// The director's stack holds the scene itself, or a transition still
// bringing it in.
void removeFromDirector(AbstractScene* scene) {
    auto& director = engine::Director::instance();
    const auto stack = director.getSceneStack();
    for (engine::Scene* entry : stack) {
        const bool holds =
            entry == scene ||
            (entry->isTransition() && static_cast<engine::Transition*>(entry)->inScene() == scene);
        if (holds && entry != director.getRunningScene()) {
            director.removeFromStack(entry);
        }
    }
}

void releaseUnreachable() {
    auto& list = navigationList();
    while (list.size() > kReachableScenes) {
        removeFromDirector(list.front().get());
        list.erase(list.begin());
    }
}

}  // namespace

AbstractScene* AbstractScene::create() {
    return engine::create<AbstractScene>();
}

AbstractScene::~AbstractScene() = default;

bool AbstractScene::init() {
    if (!engine::Scene::init()) {
        return false;
    }
    createMainLayer();
    return true;
}

void AbstractScene::createMainLayer() {
    adoptMainLayer(engine::Layer::create());
}

void AbstractScene::adoptMainLayer(engine::Layer* layer) {
    if (layer == nullptr) {
        engine::logDebug(kGameLogTag, "%s: no main layer", typeName().c_str());
        return;
    }
    ownedMainLayer_ = engine::RefPtr<engine::Layer>(layer);
    mainLayer_ = layer;
    addChild(layer);
}

void AbstractScene::pushSceneWithTransition(AbstractScene* scene, TransitionScene transition) {
    if (scene == nullptr) {
        engine::logDebug(kGameLogTag, "pushSceneWithTransition: no scene to show");
        return;
    }
    auto& list = navigationList();
    auto& director = engine::Director::instance();
    const bool first = list.empty();
    list.emplace_back(scene);
    if (first) {
        director.runWithScene(scene);
        return;
    }
    director.pushScene(wrap(scene, transition));
    releaseUnreachable();
}

void AbstractScene::popSceneWithTransition(TransitionScene transition) {
    auto& list = navigationList();
    if (list.empty()) {
        return;
    }
    if (list.size() == 1) {
        engine::logDebug(kGameLogTag, "popSceneWithTransition: no scene to go back to");
        return;
    }
    // The pop is usually asked for from inside the leaving scene (a button
    // call-back): keep it alive until the end of the frame.
    AbstractScene* leaving = list.back().get();
    leaving->retain();
    leaving->autorelease();
    list.pop_back();
    engine::Director::instance().popSceneWith(
        [transition](engine::Scene* below) { return wrap(below, transition); });
}

void AbstractScene::pushSceneWithFlipTransition(AbstractScene* scene) {
    pushSceneWithTransition(scene, TransitionFlipX);
}

void AbstractScene::pushSceneWithSlideTransition(AbstractScene* scene) {
    pushSceneWithTransition(scene, TransitionSlideInRight);
}

void AbstractScene::popSceneWithSlideTransition() {
    popSceneWithTransition(TransitionSlideInLeft);
}

std::vector<AbstractScene*> AbstractScene::sceneList() {
    std::vector<AbstractScene*> scenes;
    for (const auto& scene : navigationList()) {
        scenes.push_back(scene.get());
    }
    return scenes;
}

std::vector<std::string> AbstractScene::sceneListNames() {
    std::vector<std::string> names;
    for (const auto& scene : navigationList()) {
        names.push_back(scene->typeName());
    }
    return names;
}

void AbstractScene::clearSceneList() {
    navigationList().clear();
}
