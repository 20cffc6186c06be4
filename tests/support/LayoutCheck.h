#pragma once

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Rect.h"
#include "engine/scene/Director.h"
#include "engine/scene/Node.h"

namespace layoutcheck {

// Pictures carry a few transparent pixels at their edges: boxes may reach
// past the screen's edge or into a neighbour's box by that much (the
// waiting room's back row does so on every screen).
constexpr float kPictureMargin = 4;

// The node's content box on screen, and whether it and its ancestors show.
inline engine::Rect box(const engine::Node* node) {
    engine::Size s = node->getContentSize();
    return node->nodeToWorldTransform().apply(engine::Rect(0, 0, s.width, s.height));
}
inline bool shown(const engine::Node* node) {
    for (const engine::Node* n = node; n != nullptr; n = n->getParent()) {
        if (!n->isVisible()) {
            return false;
        }
    }
    return node != nullptr;
}

// The visible design area.
inline engine::Rect screen() {
    const engine::Size win = engine::Director::instance().getWinSize();
    return engine::Rect(0, 0, win.width, win.height);
}

inline bool inside(const engine::Rect& inner, const engine::Rect& outer) {
    const float slack = kPictureMargin / 2;
    return inner.getMinX() >= outer.getMinX() - slack &&
           inner.getMaxX() <= outer.getMaxX() + slack &&
           inner.getMinY() >= outer.getMinY() - slack && inner.getMaxY() <= outer.getMaxY() + slack;
}

// Overlap by more than the pictures' margins.
inline bool overlap(const engine::Rect& a, const engine::Rect& b) {
    const float m = kPictureMargin;
    return a.getMinX() + m < b.getMaxX() && b.getMinX() + m < a.getMaxX() &&
           a.getMinY() + m < b.getMaxY() && b.getMinY() + m < a.getMaxY();
}

inline std::string describe(const engine::Node* node) {
    const engine::Rect r = box(node);
    std::string name = node->pictureName().empty() ? node->typeName() : node->pictureName();
    return name + " at (" + std::to_string(r.getMinX()) + ", " + std::to_string(r.getMinY()) +
           ") size " + std::to_string(r.size.width) + "x" + std::to_string(r.size.height);
}

// Every control shown and whole on the screen, no two over one another.
inline void expectControlsFit(const std::vector<const engine::Node*>& controls) {
    for (const engine::Node* control : controls) {
        ASSERT_NE(control, nullptr);
        EXPECT_TRUE(shown(control)) << describe(control);
        EXPECT_TRUE(inside(box(control), screen())) << "off screen: " << describe(control);
    }
    for (size_t i = 0; i < controls.size(); ++i) {
        for (size_t j = i + 1; j < controls.size(); ++j) {
            EXPECT_FALSE(overlap(box(controls[i]), box(controls[j])))
                << describe(controls[i]) << " over " << describe(controls[j]);
        }
    }
}

// Each node whole on the screen.
inline void expectWhole(const std::vector<const engine::Node*>& nodes) {
    for (const engine::Node* node : nodes) {
        ASSERT_NE(node, nullptr);
        EXPECT_TRUE(inside(box(node), screen())) << "cut: " << describe(node);
    }
}

// No control lies over any of `content`.
inline void expectUncovered(const std::vector<const engine::Node*>& controls,
                            const std::vector<const engine::Node*>& content) {
    for (const engine::Node* control : controls) {
        for (const engine::Node* seen : content) {
            EXPECT_FALSE(overlap(box(control), box(seen)))
                << describe(control) << " covers " << describe(seen);
        }
    }
}

}  // namespace layoutcheck
