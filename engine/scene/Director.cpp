#include "engine/scene/Director.h"

#include <algorithm>
#include <cmath>

#include "engine/actions/ActionManager.h"
#include "engine/actions/Scheduler.h"
#include "engine/audio/AudioEngine.h"
#include "engine/core/AutoreleasePool.h"
#include "engine/core/HeapTrim.h"
#include "engine/input/GestureCenter.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/platform/Log.h"
#include "engine/render/FrameFingerprint.h"
#include "engine/render/FrameTrace.h"
#include "engine/render/Renderer.h"
#include "engine/scene/TextureCache.h"
#include "engine/scene/Transition.h"

namespace engine {

namespace {
constexpr float kDefaultWidth = 480;
constexpr float kDefaultHeight = 800;
// Time a frame may spend making textures of pictures decoded in the
// background; more while a frame is held back for them (nothing is drawn).
constexpr double kPictureUploadBudgetMs = 4;
constexpr double kHeldFrameUploadBudgetMs = 10;
// Freed memory goes back to the system this many frames after a scene
// ended: the new scene has settled by then, and the scene-change frames,
// already the longest, do not pay for it.
constexpr unsigned kFramesBeforeHeapTrim = 30;
// Frames after a draw put off for a long update before another may be.
constexpr unsigned long kDeferralGap = 30;

bool contains(const std::vector<RefPtr<Scene>>& stack, const Scene* scene) {
    return std::any_of(stack.begin(), stack.end(),
                       [scene](const RefPtr<Scene>& s) { return s.get() == scene; });
}
}  // namespace

Director& Director::instance() {
    // Never destroyed: nodes may die during static destruction and still
    // reach the scheduler and the action manager.
    static Director* director = new Director();
    return *director;
}

Director::Director()
    : scheduler_(std::make_unique<Scheduler>()),
      actionManager_(std::make_unique<ActionManager>()),
      touchDispatcher_(std::make_unique<TouchDispatcher>()),
      gestures_(std::make_unique<GestureCenter>()),
      workClock_(FrameTrace::nowMs) {
    applyDesignResolution();
    // Sound events and virtual-time sounds run on the frames' clock.
    AudioEngine::setClock([this] { return totalTime_; });
}

// ---- window

void Director::setFrameSize(float pxWidth, float pxHeight) {
    frameSize_ = Size(std::max(1.0f, pxWidth), std::max(1.0f, pxHeight));
    applyDesignResolution();
}

void Director::setDesignResolutionFixedWidth(float designWidth) {
    designWidth_ = std::max(1.0f, designWidth);
    applyDesignResolution();
}

void Director::applyDesignResolution() {
    const Size before = winSize_;
    mayHaveChanged_ = true;
    viewScale_ = frameSize_.width / designWidth_;
    // A frame fitted to an earlier layout's shape may carry float noise in
    // its height; that noise must not add a row to the layout.
    winSize_ = Size(designWidth_, std::ceil(frameSize_.height / viewScale_ - 1e-3f));
    if (winSize_ != before) {
        relayoutScenes(before);
    }
}

bool Director::scenesFollowVisibleSize() const {
    std::vector<const Scene*> scenes;
    for (const auto& scene : stack_) {
        scenes.push_back(scene.get());
    }
    if (running_) {
        scenes.push_back(running_.get());
    }
    if (const auto* transition = dynamic_cast<const Transition*>(running_.get())) {
        scenes.push_back(transition->inScene());
        scenes.push_back(transition->outScene());
    }
    return std::all_of(scenes.begin(), scenes.end(), [](const Scene* scene) {
        return scene == nullptr || scene->followsVisibleSize();
    });
}

// Every scene that can be shown again is laid out for the new size, not only
// the running one: help goes back to the screen below it.
void Director::relayoutScenes(Size before) {
    std::vector<RefPtr<Scene>> scenes = stack_;
    if (running_ && !contains(scenes, running_.get())) {
        scenes.push_back(running_);
    }
    if (scenes.empty()) {
        return;
    }
    for (auto& scene : scenes) {
        scene->onVisibleSizeChanged(before, winSize_);
    }
    requestRedraw();
}

Point Director::convertToGL(Point px) const {
    return Point(px.x / viewScale_, winSize_.height - px.y / viewScale_);
}

Point Director::convertToUI(Point p) const {
    return Point(p.x * viewScale_, (winSize_.height - p.y) * viewScale_);
}

// ---- scene stack

void Director::setStack(std::vector<RefPtr<Scene>> stack) {
    stack_ = std::move(stack);
    stackView_.clear();
    for (auto& s : stack_) {
        stackView_.push_back(s.get());
    }
}

void Director::runWithScene(Scene* scene) {
    if (scene == nullptr) {
        Log::warn(Log::defaultTag(), "runWithScene: no scene");
        return;
    }
    if (running_ || !stack_.empty()) {
        replaceScene(scene);
        return;
    }
    setStack({RefPtr<Scene>(scene)});
    sceneChangePending_ = true;
    applySceneChange();
}

void Director::pushScene(Scene* scene) {
    if (scene == nullptr) {
        Log::warn(Log::defaultTag(), "pushScene: no scene");
        return;
    }
    auto stack = stack_;
    stack.emplace_back(scene);
    setStack(std::move(stack));
    sceneChangePending_ = true;
}

void Director::popScene() {
    popSceneWith([](Scene* below) { return below; });
}

void Director::replaceScene(Scene* scene) {
    if (scene == nullptr) {
        Log::warn(Log::defaultTag(), "replaceScene: no scene");
        return;
    }
    auto stack = stack_;
    if (stack.empty()) {
        stack.emplace_back(scene);
    } else {
        stack.back() = scene;
    }
    setStack(std::move(stack));
    sceneChangePending_ = true;
}

void Director::popSceneWith(const std::function<Scene*(Scene* below)>& wrap) {
    if (stack_.size() < 2) {
        Log::warn(Log::defaultTag(), "popScene: no scene below");
        return;
    }
    auto stack = stack_;
    stack.pop_back();
    Scene* shown = wrap ? wrap(stack.back().get()) : stack.back().get();
    if (shown != nullptr && shown != stack.back().get()) {
        stack.back() = shown;
    }
    setStack(std::move(stack));
    sceneChangePending_ = true;
}

void Director::removeFromStack(Scene* scene) {
    if (scene == nullptr || scene == running_.get() ||
        (!stack_.empty() && stack_.back().get() == scene)) {
        Log::warn(Log::defaultTag(), "removeFromStack: scene is showing");
        return;
    }
    auto stack = stack_;
    auto it = std::find_if(stack.begin(), stack.end(),
                           [scene](const RefPtr<Scene>& s) { return s.get() == scene; });
    if (it == stack.end()) {
        return;
    }
    RefPtr<Scene> keep(scene);
    stack.erase(it);
    setStack(std::move(stack));
    if (!contains(stack_, scene)) {
        scene->cleanup();
        sceneEnded_ = true;
    }
}

bool Director::isInTransition() const {
    if (running_ && running_->isTransition()) {
        return true;
    }
    return !stack_.empty() && stack_.back()->isTransition() && sceneChangePending_;
}

void Director::transitionFinished(Transition* transition) {
    finishedTransition_ = transition;
}

void Director::exitScene(Scene* scene) {
    if (scene->isRunning()) {
        scene->onExitTransitionDidStart();
        scene->onExit();
    }
}

void Director::enterScene(Scene* scene, bool finishEntering) {
    scene->onEnter();
    if (finishEntering) {
        scene->onEnterTransitionDidFinish();
    }
}

void Director::finishTransition(Transition* transition) {
    if (transition == nullptr || transition != running_.get()) {
        return;  // no longer showing (replaced in the meantime)
    }
    RefPtr<Transition> t(transition);
    t->markFinished();
    RefPtr<Scene> in(t->inScene());
    RefPtr<Scene> out(t->outScene());
    auto stack = stack_;
    for (auto& s : stack) {
        if (s.get() == t.get()) {
            s = in;
        }
    }
    setStack(std::move(stack));
    running_ = in;
    t->finishHandOver();
    if (out && !contains(stack_, out.get())) {
        out->cleanup();
    }
    sceneEnded_ = true;
    t->onExit();
    t->cleanup();
}

void Director::applySceneChange() {
    if (finishedTransition_ != nullptr) {
        Transition* done = finishedTransition_;
        finishedTransition_ = nullptr;
        finishTransition(done);
    }
    if (!sceneChangePending_) {
        return;
    }
    if (running_ && running_->isTransition()) {
        // A new change while a transition runs: the transition ends at once,
        // so no scene is left entered but unseen.
        finishTransition(static_cast<Transition*>(running_.get()));
    }
    sceneChangePending_ = false;
    RefPtr<Scene> next(stack_.empty() ? nullptr : stack_.back().get());
    if (next.get() == running_.get()) {
        return;
    }
    RefPtr<Scene> old = running_;
    bool toTransition = next && next->isTransition();
    running_ = next;
    if (old) {
        if (toTransition) {
            static_cast<Transition*>(next.get())->setOutScene(old.get());
        } else {
            exitScene(old.get());
            if (!contains(stack_, old.get())) {
                old->cleanup();
            }
            sceneEnded_ = true;
        }
        old.reset();  // a scene that left the stack goes before the next one enters
    }
    if (next) {
        enterScene(next.get(), !toTransition);
    }
}

// ---- frame

void Director::mainLoop(float dt, bool draw) {
    FrameTrace& trace = FrameTrace::instance();
    double start = trace.enabled() ? FrameTrace::nowMs() : 0;
    unsigned long drawnBefore = drawnFrames_;
    step(dt, draw);
    if (trace.enabled()) {
        if (running_.get() != tracedScene_ && running_) {
            tracedScene_ = running_.get();
            trace.sceneShown(running_->typeName());
        }
        trace.frame(start, FrameTrace::nowMs() - start, drawnFrames_ != drawnBefore);
    }
}

void Director::step(float dt, bool draw) {
    ++frames_;
    totalTime_ += dt;
    const bool touched =
        touchDispatcher_->queuedEventCount() > 0 || touchDispatcher_->activeTouchCount() > 0;
    const unsigned long steps = actionManager_->stepsTaken();
    const unsigned long calls = scheduler_->callsMade();
    const Scene* shown = running_.get();
    const bool timeUpdate = longUpdateMs_ > 0 && redrawOnlyOnChange_;
    const double updateStart = timeUpdate ? workClock_() : 0;
    FrameTrace::PhaseTimer timer;
    TextureCache::instance().finishReadyLoads(heldInARow_ > 0 ? kHeldFrameUploadBudgetMs
                                                              : kPictureUploadBudgetMs);
    timer.lap(FrameTrace::Phase::Upload);
    touchDispatcher_->dispatchQueued(!isInTransition());
    if (!paused_) {
        actionManager_->update(dt);
        scheduler_->update(dt);
    }
    AudioEngine::instance().update(dt);
    applySceneChange();
    timer.lap(FrameTrace::Phase::Update);
    const bool longUpdate = timeUpdate && workClock_() - updateStart >= longUpdateMs_;
    // Game code ran in this frame (a touch, an action, a call-back, a new
    // scene), so the picture may have changed; otherwise it cannot have.
    if (touched || steps != actionManager_->stepsTaken() || calls != scheduler_->callsMade() ||
        shown != running_.get()) {
        mayHaveChanged_ = true;
    }
    if (draw && renderer_ != nullptr && (!redrawOnlyOnChange_ || frameLooksDifferent()) &&
        !holdsBack(longUpdate)) {
        drawScene();
    }
    timer.lap(FrameTrace::Phase::Draw);  // the present inside is counted apart
    AutoreleasePool::instance().drain();
    if (sceneEnded_) {
        sceneEnded_ = false;
        TextureCache::instance().removeUnusedTextures();
        framesToHeapTrim_ = kFramesBeforeHeapTrim;
    } else if (framesToHeapTrim_ > 0 && --framesToHeapTrim_ == 0) {
        HeapTrim::releaseFreePages();
    }
}

// Compares this frame's fingerprint with the one last drawn.
bool Director::frameLooksDifferent() {
    if (!mayHaveChanged_ && haveDrawn_ && !redrawRequested_) {
        return false;  // nothing ran that could change the picture
    }
    mayHaveChanged_ = false;
    FrameFingerprint fingerprint;
    fingerprint.beginFrame(clearColor_, viewScale_);
    if (running_) {
        running_->visit(fingerprint, AffineTransform::identity());
    }
    waitingPictures_ = fingerprint.waitingPictures();
    bool changed = redrawRequested_ || !haveDrawn_ || fingerprint.value() != lastFingerprint_;
    redrawRequested_ = false;
    haveDrawn_ = true;
    lastFingerprint_ = fingerprint.value();
    return changed;
}

// Called for a frame that is to be drawn, right after it was compared.
bool Director::holdsBack(bool longUpdate) {
    if (!redrawOnlyOnChange_ || drawnFrames_ == 0) {
        return false;  // the very first frame is not kept waiting
    }
    // Put off at most once in a while: a game whose every update is long
    // keeps drawing every frame.
    bool afterLongUpdate =
        longUpdate && (lastDeferredFrame_ == 0 || frames_ - lastDeferredFrame_ > kDeferralGap);
    bool forPictures = waitingPictures_ > 0 && heldInARow_ < pictureHoldFrames_;
    if (afterLongUpdate) {
        lastDeferredFrame_ = frames_;
    }
    if (!afterLongUpdate && !forPictures) {
        heldInARow_ = 0;
        return false;
    }
    heldInARow_ += forPictures ? 1 : 0;
    ++heldFrames_;
    redrawRequested_ = true;  // compared again, and drawn, in the next frame
    return true;
}

void Director::drawScene() {
    if (renderer_ == nullptr) {
        return;
    }
    ++drawnFrames_;
    renderer_->beginFrame(clearColor_, viewScale_);
    if (running_) {
        running_->visit(*renderer_, AffineTransform::identity());
    }
    renderer_->endFrame();
}

void Director::reset() {
    finishedTransition_ = nullptr;
    sceneChangePending_ = false;
    RefPtr<Scene> old = running_;
    running_.reset();
    if (old) {
        exitScene(old.get());
        old->cleanup();
    }
    for (auto& scene : stack_) {
        scene->cleanup();
    }
    old.reset();
    setStack({});
    touchDispatcher_->removeAll();
    touchDispatcher_->clearTouches();
    touchDispatcher_->setDispatchEvents(true);
    gestures_->removeAll();
    actionManager_->removeAllActions();
    scheduler_->unscheduleAll();
    AutoreleasePool::instance().drain();
    renderer_ = nullptr;
    paused_ = false;
    totalTime_ = 0;
    frames_ = 0;
    drawnFrames_ = 0;
    sceneEnded_ = false;
    framesToHeapTrim_ = 0;
    mayHaveChanged_ = true;
    redrawOnlyOnChange_ = false;
    redrawRequested_ = false;
    haveDrawn_ = false;
    waitingPictures_ = 0;
    pictureHoldFrames_ = 0;
    heldInARow_ = 0;
    heldFrames_ = 0;
    longUpdateMs_ = 0;
    lastDeferredFrame_ = 0;
    workClock_ = FrameTrace::nowMs;
    frameSize_ = Size(kDefaultWidth, kDefaultHeight);
    designWidth_ = kDefaultWidth;
    contentScale_ = 1;
    animationInterval_ = 1.0 / 60;
    displayStats_ = false;
    clearColor_ = Color4F();
    applyDesignResolution();
}

}  // namespace engine
