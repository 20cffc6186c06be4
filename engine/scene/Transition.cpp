/*
 * Runs the change from one scene to another as a scene of its own. onEnter starts both sides and
 * schedules tick, which adds up time and calls the director once the duration is reached.
 * finishHandOver then gives the outgoing scene its exit and the incoming one its last call.
 * finished_ ties these steps together: while it is false, onExit and cleanup also reach into the
 * held scenes, and once it is true they leave them alone.
 */
#include "engine/scene/Transition.h"

#include <algorithm>

#include "engine/core/Create.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Director.h"

namespace engine {

Transition* Transition::create(TransitionKind kind, float duration, Scene* in) {
    return engine::create<Transition>(kind, duration, in);
}

bool Transition::init(TransitionKind kind, float duration, Scene* in) {
    // Checked before any field is set: a transition cannot bring in nothing, or another
    // transition.
    if (in == nullptr || in->isTransition() || !Scene::init()) {
        return false;
    }
    kind_ = kind;
    duration_ = std::max(0.0f, duration);
    in_ = in;
    return true;
}

TransitionFrame Transition::frame() const {
    return TransitionFrame{kind_, progress(), in_ ? in_->typeName() : std::string()};
}

float Transition::progress() const {
    // A zero duration counts as complete, which also keeps the division below away from zero.
    if (finished_ || duration_ <= 0) {
        return 1.0f;
    }
    return static_cast<float>(std::min(1.0, elapsed_ / duration_));
}

void Transition::onEnter() {
    Scene::onEnter();
    elapsed_ = 0;
    finished_ = false;
    if (out_) {
        out_->onExitTransitionDidStart();
    }
    // A scene that is already running must not be entered twice.
    if (in_ && !in_->isRunning()) {
        in_->onEnter();
    }
    schedule([this](float dt) { tick(dt); }, "transition.tick");
}

void Transition::tick(float dt) {
    if (finished_) {
        return;
    }
    elapsed_ += dt;
    // The sum of frame steps can land just short of the end; at a duration of 0.5, an elapsed time
    // of 0.49995 already finishes.
    if (elapsed_ + kTolerance >= duration_) {
        // Set before the director is called, so that an onExit or cleanup reached from that call
        // does not tear down the incoming scene.
        finished_ = true;
        unschedule("transition.tick");
        Director::instance().transitionFinished(this);
    }
}

void Transition::markFinished() {
    if (!finished_) {
        finished_ = true;
        unschedule("transition.tick");
    }
}

void Transition::finishHandOver() {
    if (out_) {
        if (out_->isRunning()) {
            out_->onExit();
        }
    }
    if (in_) {
        in_->onEnterTransitionDidFinish();
    }
}

void Transition::onExit() {
    Scene::onExit();
    // An unfinished transition that is torn down takes its scenes with it.
    if (!finished_) {
        if (in_ && in_->isRunning()) {
            in_->onExit();
        }
        if (out_ && out_->isRunning()) {
            out_->onExit();
        }
    }
}

void Transition::cleanup() {
    Scene::cleanup();
    if (!finished_) {
        if (in_) {
            in_->cleanup();
        }
    }
    in_.reset();
    out_.reset();
}

void Transition::visit(Renderer& renderer, const AffineTransform& parentToWorld) {
    Scene* out = out_.get();
    Scene* in = in_.get();
    renderer.drawTransition(
        frame(),
        [&] {
            if (out != nullptr) {
                out->visit(renderer, parentToWorld);
            }
        },
        [&] {
            if (in != nullptr) {
                in->visit(renderer, parentToWorld);
            }
        });
}

}  // namespace engine
