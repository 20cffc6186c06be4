#pragma once

#include "ClinicTestSupport.h"
#include "engine/core/Point.h"

class AbstractItem;
class ScrollMenuLayer;

namespace clinictest {

// The clinic room in the examination phase with the tool menu in reach:
// touches in window pixels (480 x 800, so pixels are points with y down).
class ToolMenuTest : public ClinicTest {
  protected:
    // A finger on the face, away from every tool and dot.
    static constexpr float kFaceY = 300;

    // Enters the room, puts the note away and waits until the menu has
    // bounced to page 1 and touches on the room are allowed.
    void examine(int character = 1);
    ScrollMenuLayer* menu() const;
    // The menu's tool with `code`.
    AbstractItem* tool(int code) const;
    // Where a finger picks `item` up, in window pixels.
    engine::Point grabPixel(const AbstractItem* item) const;
    // Taps the page dot of `page` (1-4) and lets the page settle.
    void tapDot(int page);
    // Finger `id` down on `item` and `steps` moves (one a frame) on to `to`.
    void pickUpAndDrag(const AbstractItem* item, engine::Point to, int steps = 10, int id = 0);
    // A finger slid from (x0, y) to (x0 + dx, y) in `steps` moves and lifted.
    void slide(float x0, float dx, float y = kFaceY, int steps = 8);
    // Where the tool is on screen now, in world points.
    static engine::Point worldPositionOf(const AbstractItem* item);
    // The tool sits on its slot with its menu picture, idle.
    static ::testing::AssertionResult isAtRest(const AbstractItem* item);
};

}  // namespace clinictest
