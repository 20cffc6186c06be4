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
    // The scene takes the new window size, then its content is laid out again.
    void onVisibleSizeChanged(Size before, Size now) override;
    // false for a scene whose content cannot be laid out again: while it is
    // on the stack the window keeps the shape it was built for (fitted,
    // bars beside it) and takes the new one once the scene is gone.
    virtual bool followsVisibleSize() const { return true; }
};

}  // namespace engine
