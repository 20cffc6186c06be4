#pragma once

#include "engine/core/RefPtr.h"
#include "engine/render/TransitionFrame.h"
#include "engine/scene/Scene.h"
#include "engine/scene/TransitionKind.h"

namespace engine {

// A scene that shows `in` over `duration` seconds, then has the director put
// `in` in its place on the scene stack. The outgoing scene is the one that
// was running when the transition started; it keeps running (drawn and
// stepped) until the end, when it gets onExit. The incoming scene gets
// onEnter at the start and onEnterTransitionDidFinish at the end. Touches
// are not dispatched while a transition runs.
class Transition : public Scene {
  public:
    static Transition* create(TransitionKind kind, float duration, Scene* in);
    bool init(TransitionKind kind, float duration, Scene* in);

    TransitionKind kind() const { return kind_; }
    float duration() const { return duration_; }
    // 0 at the start, 1 at the end.
    float progress() const;
    Scene* inScene() const { return in_.get(); }
    Scene* outScene() const { return out_.get(); }
    // This moment of the transition as a renderer draws it.
    TransitionFrame frame() const;
    bool showsOutScene() const { return frame().showsOut(); }
    bool showsInScene() const { return frame().showsIn(); }

    bool isTransition() const override { return true; }
    void visit(Renderer& renderer, const AffineTransform& parentToWorld) override;
    void onEnter() override;
    void onExit() override;
    void cleanup() override;

    // Director only: the outgoing scene, set when the transition starts.
    void setOutScene(Scene* out) { out_ = out; }
    // Director only: hands the scenes over at the end (in gets its
    // finishing call, out its exit) and releases them.
    void finishHandOver();
    bool isFinished() const { return finished_; }
    // Director only: the transition is over (its time ran out or it was cut short).
    void markFinished();

  private:
    static constexpr double kTolerance = 1e-4;
    void tick(float dt);

    TransitionKind kind_ = TransitionKind::FadeWhite;
    float duration_ = 0;
    double elapsed_ = 0;
    bool finished_ = false;
    RefPtr<Scene> in_;
    RefPtr<Scene> out_;
};

}  // namespace engine
