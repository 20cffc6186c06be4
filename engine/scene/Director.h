#pragma once

#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Color4F.h"
#include "engine/core/Point.h"
#include "engine/core/RefPtr.h"
#include "engine/core/Size.h"
#include "engine/scene/Scene.h"

namespace engine {

class ActionManager;
class GestureCenter;
class Renderer;
class Scheduler;
class TouchDispatcher;
class Transition;

// The frame loop and the scene stack.
//
// One frame (`mainLoop(dt)`), in this order:
//   0. pictures decoded in the background become textures (a few ms' worth);
//   1. queued touches are dispatched (gesture recognisers first, then
//      targeted handlers, then standard handlers), unless a transition runs;
//   2. actions step by dt (not while paused);
//   3. scheduled call-backs run (not while paused);
//   4. the audio engine advances by dt;
//   5. a pending scene change takes effect (the new scene is entered);
//   6. the frame is drawn (when `draw` is true and a renderer is set);
//   7. the autorelease pool is drained;
//   8. when a scene has ended in this frame, the texture cache lets go of
//      the pictures nothing uses any more.
// Scene stack changes (push, pop, replace) change the stack at once; the
// running scene switches in step 5 of the current (or next) frame.
// `runWithScene` switches at once.
class Director {
  public:
    static Director& instance();

    // window and design resolution. When the visible size changes, every
    // scene on the stack (and the running one) gets onVisibleSizeChanged and
    // the next frame is drawn.
    void setFrameSize(float pxWidth, float pxHeight);
    // scale = frame width / designWidth; design height = ceil(frame height / scale)
    void setDesignResolutionFixedWidth(float designWidth);
    Size getWinSize() const { return winSize_; }
    Size getVisibleSize() const { return winSize_; }
    Size getFrameSize() const { return frameSize_; }
    // Whether the visible size may change now: every scene on the stack, the
    // running one and a transition's two follow it (Scene::followsVisibleSize).
    bool scenesFollowVisibleSize() const;
    float getViewScale() const { return viewScale_; }
    void setContentScaleFactor(float factor) { contentScale_ = factor; }
    float getContentScaleFactor() const { return contentScale_; }
    void setAnimationInterval(double seconds) { animationInterval_ = seconds; }
    double getAnimationInterval() const { return animationInterval_; }
    void setDisplayStats(bool show) { displayStats_ = show; }
    bool isDisplayStats() const { return displayStats_; }

    // pause: scheduler and actions stop; touches and drawing go on
    void pause() {
        paused_ = true;
        mayHaveChanged_ = true;
    }
    void resume() {
        paused_ = false;
        mayHaveChanged_ = true;
    }
    bool isPaused() const { return paused_; }

    // scene stack
    void runWithScene(Scene* scene);
    // Keeps the outgoing scene on the stack below (it gets onExit).
    void pushScene(Scene* scene);
    // Drops the top scene (released) and shows the one below.
    void popScene();
    // Replaces the top scene; the replaced scene is released.
    void replaceScene(Scene* scene);
    // Pops the top scene and shows the scene below through `wrap(below)`,
    // which returns `below` itself or a transition to it.
    void popSceneWith(const std::function<Scene*(Scene* below)>& wrap);
    Scene* getRunningScene() const { return running_.get(); }
    const std::vector<Scene*>& getSceneStack() const { return stackView_; }
    // Drops a scene that is not running from the stack (releasing it).
    void removeFromStack(Scene* scene);
    bool isInTransition() const;

    // top-left window pixels -> bottom-left design points, and back
    Point convertToGL(Point windowPixel) const;
    Point convertToUI(Point designPoint) const;

    Scheduler& getScheduler() { return *scheduler_; }
    ActionManager& getActionManager() { return *actionManager_; }
    TouchDispatcher& getTouchDispatcher() { return *touchDispatcher_; }
    GestureCenter& getGestures() { return *gestures_; }

    // Not owned.
    void setRenderer(Renderer* renderer) {
        renderer_ = renderer;
        haveDrawn_ = false;
    }
    Renderer* getRenderer() const { return renderer_; }
    void setClearColor(Color4F color) {
        clearColor_ = color;
        mayHaveChanged_ = true;
    }
    Color4F getClearColor() const { return clearColor_; }

    void mainLoop(float dt, bool draw = true);
    // Draws the running scene once with the installed renderer.
    void drawScene();
    // On: a frame the loop would draw is drawn only when it would look
    // different from the last one drawn (anything moved, faded, changed its
    // picture or text, a transition ran), so a still screen costs next to
    // nothing. The picture is only compared in frames where game code ran
    // (a touch, an action step, a scheduled call-back, a scene change):
    // changes are expected to come from the frame loop, as they do in the
    // game. Off (the default): every frame asked for is drawn.
    void setRedrawOnlyOnChange(bool on) { redrawOnlyOnChange_ = on; }
    bool isRedrawOnlyOnChange() const { return redrawOnlyOnChange_; }
    // With redraw-on-change: a frame that would show a picture not yet made
    // into a texture (still decoding on a worker, or decoded and waiting for
    // its upload) is held back, the window keeping the last frame, for at
    // most `frames` frames in a row while those pictures are finished within
    // each frame's upload budget; then it is drawn, waiting for what is
    // left. So a new scene shows when its pictures are there instead of
    // stopping a frame to make them. 0 (the default): never held back.
    void setPictureHoldFrames(int frames) { pictureHoldFrames_ = std::max(0, frames); }
    int getPictureHoldFrames() const { return pictureHoldFrames_; }
    // With redraw-on-change: a frame whose update (touches, actions,
    // call-backs, a scene change) took `ms` or more of real time is drawn in
    // the next frame instead, so building a scene and drawing it do not add
    // up in one frame. At most once every half a second. 0 (the default): off.
    void setLongUpdateMs(double ms) { longUpdateMs_ = std::max(0.0, ms); }
    // The real-time clock (ms) that times updates; tests put their own.
    void setWorkClock(std::function<double()> msNow) { workClock_ = std::move(msNow); }
    // Frames held back (for pictures or after a long update) since the last reset.
    unsigned long getHeldFrameCount() const { return heldFrames_; }
    // The next frame is drawn even if nothing changed (the window was
    // uncovered or resized and lost its picture).
    void requestRedraw() { redrawRequested_ = true; }
    // Frames really drawn (drawScene calls) since the last reset.
    unsigned long getDrawnFrameCount() const { return drawnFrames_; }
    double getTotalTime() const { return totalTime_; }
    unsigned long getFrameCount() const { return frames_; }
    // Tears everything down (tests, shutdown): scenes, handlers, schedules,
    // actions, the autorelease pool; back to default sizes and clock 0.
    void reset();

    // Transition only: the transition has run its time.
    void transitionFinished(Transition* transition);

  private:
    Director();
    void applyDesignResolution();
    void relayoutScenes(Size before);
    void setStack(std::vector<RefPtr<Scene>> stack);
    void applySceneChange();
    void finishTransition(Transition* transition);
    void enterScene(Scene* scene, bool finishEntering);
    void exitScene(Scene* scene);
    bool frameLooksDifferent();
    bool holdsBack(bool longUpdate);
    void step(float dt, bool draw);

    std::unique_ptr<Scheduler> scheduler_;
    std::unique_ptr<ActionManager> actionManager_;
    std::unique_ptr<TouchDispatcher> touchDispatcher_;
    std::unique_ptr<GestureCenter> gestures_;
    Renderer* renderer_ = nullptr;

    Size frameSize_{480, 800};
    float designWidth_ = 480;
    Size winSize_{480, 800};
    float viewScale_ = 1;
    float contentScale_ = 1;
    double animationInterval_ = 1.0 / 60;
    bool displayStats_ = false;
    bool paused_ = false;
    Color4F clearColor_;

    std::vector<RefPtr<Scene>> stack_;
    std::vector<Scene*> stackView_;
    RefPtr<Scene> running_;
    bool sceneChangePending_ = false;
    Transition* finishedTransition_ = nullptr;
    double totalTime_ = 0;
    unsigned long frames_ = 0;
    unsigned long drawnFrames_ = 0;
    bool redrawOnlyOnChange_ = false;
    bool redrawRequested_ = false;
    bool haveDrawn_ = false;
    bool sceneEnded_ = false;
    unsigned framesToHeapTrim_ = 0;  // counts down after a scene ended
    bool mayHaveChanged_ = true;
    const Scene* tracedScene_ = nullptr;  // only compared, never used
    uint64_t lastFingerprint_ = 0;
    size_t waitingPictures_ = 0;  // in the frame last compared
    int pictureHoldFrames_ = 0;
    int heldInARow_ = 0;
    unsigned long heldFrames_ = 0;
    double longUpdateMs_ = 0;
    unsigned long lastDeferredFrame_ = 0;  // put off after a long update (0: never)
    std::function<double()> workClock_;
};

}  // namespace engine
