/*
 * Sets a tool up from its catalogue entry and carries it home after a drag. initTool loads the
 * resting picture, clears the flags and remembers the picture's name. runBack needs isRunBack and
 * the default position set beforehand; it queues a wait, the flight and doneRunBack as one tagged
 * action.
 */
#include "tools/AbstractItem.h"

#include "app/GameLog.h"
#include "engine/actions/CallFunc.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/EaseOut.h"
#include "engine/actions/MoveTo.h"
#include "engine/actions/Sequence.h"
#include "engine/platform/Log.h"
#include "tools/ToolCatalog.h"

bool AbstractItem::init() {
    isRunBack_ = false;
    isRunAnimation_ = false;
    return true;
}

bool AbstractItem::initTool(int toolCode) {
    const ToolInfo* info = ToolCatalog::find(toolCode);
    if (info == nullptr) {
        engine::logDebug(kGameLogTag, "tool %d: no such tool", toolCode);
        return false;
    }
    if (!initWithFile(info->restingPicture)) {
        engine::logDebug(kGameLogTag, "tool %d: picture %s is missing, no tool", toolCode,
                         info->restingPicture);
        return false;
    }
    // The qualified name matters: init is virtual and the tools' own init calls initTool, so a
    // plain init() would recurse without end.
    if (!AbstractItem::init()) {
        return false;
    }
    defaultFileName_ = info->restingPicture;
    return true;
}

void AbstractItem::runBack() {
    if (!isRunBack_) {
        return;
    }
    engine::logDebug(kGameLogTag, "******* run back");
    isRunAnimation_ = true;
    // A second call during a flight replaces that flight, so doneRunBack does not run twice.
    stopActionByTag(kRunBackActionTag);
    // Takes 0.7 s in all: 0.2 s of waiting, then 0.5 s in the air.
    engine::Action* flight = engine::Sequence::create(
        {engine::DelayTime::create(kRunBackDelay),
         engine::EaseOut::create(engine::MoveTo::create(kRunBackSeconds, defaultPosition_),
                                 kRunBackEaseRate),
         engine::CallFunc::create([this] { doneRunBack(); })});
    flight->setTag(kRunBackActionTag);
    runAction(flight);
}

void AbstractItem::doneRunBack() {
    isRunBack_ = false;
    isRunAnimation_ = false;
    const engine::Point at = getPosition();
    // With the slot at y = 100, a tool at y = 105 has landed and one at 106 has not.
    if (at.x != defaultPosition_.x || at.y > defaultPosition_.y + kArrivalSlack) {
        return;  // moved away meanwhile: it keeps what it shows
    }
    // Use may have left another picture on the sprite, and a used gauze is hidden, so picture and
    // visibility are both restored.
    initWithFile(defaultFileName_);
    setScale(1.0f);
    setVisible(true);
}
