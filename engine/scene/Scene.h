#pragma once

#include "engine/scene/Node.h"

namespace engine {

// The root of a screen. Content size is the window, anchor (0.5, 0.5),
// ignored for positioning.
class Scene : public Node {
  public:
    static Scene* create();
    bool init() override;
    // True for transition scenes.
    virtual bool isTransition() const { return false; }
};

}  // namespace engine
