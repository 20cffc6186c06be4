/*
 * Drives the tool menu through touches in window pixels and judges where its tools end up. A test
 * calls examine first, since the other helpers work on the room it enters. Tools are looked up by
 * their catalog entry, their world positions are turned into pixels, and the finger helpers feed
 * these to the touch calls.
 */
#include "ToolMenuSupport.h"

#include <string>

#include "clinic/ClinicRoomLayer.h"
#include "clinic/MenuPageItemLayer.h"
#include "clinic/ScrollMenuLayer.h"
#include "engine/scene/Sprite.h"
#include "tools/AbstractItem.h"
#include "tools/ToolCatalog.h"

namespace clinictest {

using engine::Point;

void ToolMenuTest::examine(int character) {
    enterRoom(character);
    startExamination();
    stepFrames(framesOf(1.5));
    clearAudio();
}

ScrollMenuLayer* ToolMenuTest::menu() const {
    return room_->getToolMenu();
}

AbstractItem* ToolMenuTest::tool(int code) const {
    // The code must be in the catalog, as the entry is used without a check; its page and slot
    // then lead to the item.
    const ToolInfo* info = ToolCatalog::find(code);
    MenuPageItemLayer* page = menu()->getPage(info->page);
    return page->getItem(info->slot);
}

Point ToolMenuTest::worldPositionOf(const AbstractItem* item) {
    return item->getParent()->convertToWorldSpace(item->getPosition());
}

Point ToolMenuTest::grabPixel(const AbstractItem* item) const {
    // The grab area is centred 10 points left of and 20 below the picture's
    // middle.
    return toPixels(worldPositionOf(item) + Point(-10, -20));
}

void ToolMenuTest::tapDot(int page) {
    // Pages count from 1 and the dots from 0, so page 1 is dot 0.
    tapNode(room_->getPageDots()[static_cast<size_t>(page - 1)].get());
    stepFrames(framesOf(0.7));
}

void ToolMenuTest::pickUpAndDrag(const AbstractItem* item, Point to, int steps, int id) {
    const Point from = grabPixel(item);
    touchDown(id, from.x, from.y);
    // The last step has t = 1 and lands on `to`. The finger stays down, so the caller has to lift
    // it.
    for (int i = 1; i <= steps; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(steps);
        touchMove(id, from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t);
    }
}

void ToolMenuTest::slide(float x0, float dx, float y, int steps) {
    touchDown(0, x0, y);
    for (int i = 1; i <= steps; ++i) {
        touchMove(0, x0 + dx * static_cast<float>(i) / static_cast<float>(steps), y);
    }
    touchUp(0, x0 + dx, y);
}

::testing::AssertionResult ToolMenuTest::isAtRest(const AbstractItem* item) {
    const std::string resting = ToolCatalog::find(item->getTag())->restingPicture;
    // Compared exactly: a tool still a fraction of a point from its slot is not at rest.
    if (item->getPosition() != item->getDefaultPosition()) {
        return ::testing::AssertionFailure()
               << "tool " << item->getTag() << " at (" << item->getPositionX() << ", "
               << item->getPositionY() << "), slot (" << item->getDefaultPosition().x << ", "
               << item->getDefaultPosition().y << ")";
    }
    if (item->pictureName() != resting) {
        return ::testing::AssertionFailure()
               << "tool " << item->getTag() << " shows " << item->pictureName();
    }
    if (item->getScale() != 1.0f || !item->isVisible() || item->getIsRunBack() ||
        item->getIsRunAnimation()) {
        return ::testing::AssertionFailure() << "tool " << item->getTag() << " is not idle";
    }
    return ::testing::AssertionSuccess();
}

}  // namespace clinictest
