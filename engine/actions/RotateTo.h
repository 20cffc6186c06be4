#pragma once

#include "engine/actions/ActionInterval.h"

namespace engine {

// Turns the target to `degrees` the shorter way: the difference from the
// current rotation is normalised into -180..180. At the end the rotation is
// exactly `degrees`.
class RotateTo : public ActionInterval {
  public:
    static RotateTo* create(float duration, float degrees);
    bool init(float duration, float degrees);
    void startWithTarget(Node* target) override;
    void update(float t) override;
    RotateTo* clone() const override;

  private:
    float end_ = 0;
    float start_ = 0;
    float delta_ = 0;
};

}  // namespace engine
