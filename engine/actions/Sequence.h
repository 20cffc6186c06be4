#pragma once

#include <initializer_list>
#include <vector>

#include "engine/actions/ActionInterval.h"
#include "engine/core/RefPtr.h"

namespace engine {

// Runs its stages one after the other. A stage that ends in a frame hands
// the time it did not use to the next stage in the same frame, so several
// instant stages (call-backs) can run in one frame, in order, and chained
// stages do not drift.
class Sequence : public ActionInterval {
  public:
    static Sequence* create(std::initializer_list<FiniteTimeAction*> stages);
    static Sequence* create(const std::vector<FiniteTimeAction*>& stages);
    bool init(const std::vector<FiniteTimeAction*>& stages);

    void startWithTarget(Node* target) override;
    void step(float dt) override;
    // Used when eased: moves forward to normalised time t.
    void update(float t) override;
    void stop() override;
    Sequence* clone() const override;
    size_t stageCount() const { return stages_.size(); }

  private:
    void startStage(size_t index);
    void finishStage();

    std::vector<RefPtr<FiniteTimeAction>> stages_;
    size_t current_ = 0;
    bool stageRunning_ = false;
};

}  // namespace engine
