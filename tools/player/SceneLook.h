#pragma once

#include <functional>

#include "engine/core/Point.h"
#include "engine/core/Rect.h"

namespace engine {
class Node;
}

// What the player can see of a node: whether it is on screen, where its box
// lies and where its anchor is, all in design points.
class SceneLook {
  public:
    // Visible, with every ancestor visible and in the running scene's tree.
    static bool isShown(const engine::Node* node);
    static engine::Rect worldBox(const engine::Node* node);
    static engine::Point centre(const engine::Node* node);
    // The node's position (its anchor) in world space.
    static engine::Point anchor(const engine::Node* node);
    // Depth first through the running scene: the first node that matches.
    static engine::Node* find(const std::function<bool(const engine::Node&)>& match);
};
