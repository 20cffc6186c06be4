#pragma once

#include <string>
#include <vector>

#include "engine/core/Create.h"
#include "engine/input/Touch.h"
#include "engine/scene/Director.h"
#include "engine/scene/Layer.h"

namespace platformtest {

struct TouchPhase {
    std::string what;
    int id;
    engine::Point px;  // window pixels, top-left origin
    unsigned long frame;
};

// A targeted layer that claims every touch and records each phase it gets,
// with the frame it arrived in.
class TouchRecorder : public engine::Layer {
  public:
    static TouchRecorder* create() {
        TouchRecorder* layer = engine::create<TouchRecorder>();
        layer->setTouchMode(engine::TouchMode::OneByOne);
        layer->setTouchEnabled(true);
        return layer;
    }
    bool onTouchBegan(engine::Touch* t) override {
        add("began", t);
        return true;
    }
    void onTouchMoved(engine::Touch* t) override { add("moved", t); }
    void onTouchEnded(engine::Touch* t) override { add("ended", t); }
    void onTouchCancelled(engine::Touch* t) override { add("cancelled", t); }

    std::vector<TouchPhase> phases;

  private:
    void add(const char* what, engine::Touch* t) {
        phases.push_back(TouchPhase{what, t->getId(), t->getLocationInView(),
                                    engine::Director::instance().getFrameCount()});
    }
};

}  // namespace platformtest
