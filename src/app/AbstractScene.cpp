#include "app/AbstractScene.h"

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

bool inList(const engine::Scene* scene) {
    for (const auto& entry : navigationList()) {
        if (entry.get() == scene) {
            return true;
        }
    }
    return false;
}

// A stack entry is the scene itself or a transition bringing it in.
const engine::Scene* shownBy(const engine::Scene* entry) {
    return entry->isTransition() ? static_cast<const engine::Transition*>(entry)->inScene() : entry;
}

// Only the running scene and the one below it can be navigated back to.
// Older scenes leave the list, and every scene below the top of the
// director's stack that the list no longer holds leaves the stack too (a
// scene still running because its successor has not been switched to yet
// goes at the next navigation).
void releaseUnreachable() {
    auto& list = navigationList();
    while (list.size() > kReachableScenes) {
        list.erase(list.begin());
    }
    auto& director = engine::Director::instance();
    const std::vector<engine::Scene*> stack = director.getSceneStack();
    for (size_t i = 0; i + 1 < stack.size(); ++i) {
        if (!inList(shownBy(stack[i])) && stack[i] != director.getRunningScene()) {
            director.removeFromStack(stack[i]);
        }
    }
}

}  // namespace

AbstractScene* AbstractScene::create() {
    return engine::create<AbstractScene>();
}

AbstractScene::~AbstractScene() = default;

void AbstractScene::keepAlive(engine::Ref* object) {
    for (const auto& kept : keptAlive_) {
        if (kept.get() == object) {
            return;
        }
    }
    keptAlive_.emplace_back(object);
}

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
    releaseUnreachable();
}

void AbstractScene::replaceSceneWithTransition(AbstractScene* scene, TransitionScene transition) {
    auto& list = navigationList();
    if (list.empty() || scene == nullptr) {
        pushSceneWithTransition(scene, transition);
        return;
    }
    // Usually asked for from inside the leaving scene: keep it alive until
    // the end of the frame.
    AbstractScene* leaving = list.back().get();
    leaving->retain();
    leaving->autorelease();
    list.back() = engine::RefPtr<AbstractScene>(scene);
    engine::Director::instance().replaceScene(wrap(scene, transition));
    releaseUnreachable();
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
