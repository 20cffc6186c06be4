// The tool menu: set-up, paging, the touch handling and the return of the
// held tool. What a dragged tool does to the patient is in
// ScrollMenuLayerTreatment.cpp.
#include "clinic/ScrollMenuLayer.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "app/GameLog.h"
#include "characters/AbstractCharacter.h"
#include "clinic/ClinicCodes.h"
#include "clinic/ClinicRoomDelegate.h"
#include "clinic/MenuPageItemLayer.h"
#include "data/DataManager.h"
#include "engine/actions/Action.h"
#include "engine/actions/CallFunc.h"
#include "engine/actions/EaseBounceOut.h"
#include "engine/actions/MoveTo.h"
#include "engine/actions/ScaleTo.h"
#include "engine/actions/Sequence.h"
#include "engine/core/AffineTransform.h"
#include "engine/core/Create.h"
#include "engine/core/Rect.h"
#include "engine/input/SwipeGestureRecognizer.h"
#include "engine/input/TapGestureRecognizer.h"
#include "engine/input/Touch.h"
#include "engine/platform/Log.h"
#include "engine/scene/Director.h"
#include "engine/scene/Sprite.h"
#include "sound/SoundManager.h"
#include "tools/AbstractItem.h"
#include "tools/ToolCatalog.h"

namespace {

using engine::Point;
using engine::Rect;

constexpr const char* kPulseKey = "scaleAnimation";
// The arrow of the arm zoom answers a little outside its picture.
constexpr float kArrowSlack = 5;

// `node`'s box in world coordinates.
Rect worldBox(const engine::Node* node) {
    // A bounding box is given in the parent's space, so the parent's transform takes it to the
    // world; a node without a parent keeps its box as it is.
    const engine::Node* parent = node->getParent();
    const Rect box = node->boundingBox();
    return parent != nullptr ? parent->nodeToWorldTransform().apply(box) : box;
}

// A world point in the space `node` is placed in.
Point inParentSpace(const engine::Node* node, Point world) {
    // Node positions count from the parent, so a touch point must pass through here before it can
    // be compared with one or set as one.
    const engine::Node* parent = node->getParent();
    return parent != nullptr ? parent->convertToNodeSpace(world) : world;
}

}  // namespace

ScrollMenuLayer* ScrollMenuLayer::layerWithLayersMenu(const engine::Array<MenuPageItemLayer>& pages,
                                                      int offset) {
    return engine::create<ScrollMenuLayer>(pages, offset);
}

bool ScrollMenuLayer::initWithLayersMenu(const engine::Array<MenuPageItemLayer>& pages,
                                         int offset) {
    if (!Layer::init()) {
        return false;
    }
    winSize_ = engine::Director::instance().getWinSize();
    // Pages count from 1. With previousPage_ at 0, a first moveToMenu(1) reports a step of one
    // page forward.
    currentPage_ = 1;
    previousPage_ = 0;
    touchStartTime_ = engine::Director::instance().getTotalTime();
    setTouchMode(engine::TouchMode::OneByOne);
    setTouchPriority(kTouchPriority);
    setSwallowsTouches(true);
    setTouchEnabled(true);

    // Pages stand closer together than the window is wide when `offset` is positive: a window of
    // 1024 with an offset of 24 puts them at 0, 1000 and 2000.
    pageWidth_ = static_cast<int>(winSize_.width) - offset;
    pages_ = pages;
    pageCount_ = static_cast<int>(pages_.size());
    for (size_t i = 0; i < pages_.size(); ++i) {
        MenuPageItemLayer* page = pages_[i].get();
        page->setAnchorPoint(Point(0, 0));
        page->setPosition(static_cast<float>(static_cast<int>(i) * pageWidth_), 0);
        addChild(page);
        for (const auto& tool : page->getListItem()) {
            // The place a tool has now becomes its home, which backItemToDefault() measures from.
            // The pages must therefore have their tools in place before they are passed in.
            tool->setDefaultPosition(tool->getPosition());
        }
    }
    addGestures();
    return true;
}

void ScrollMenuLayer::addGestures() {
    // Only vertical swipes are asked for, as they scroll the arm zoom; sideways movement is
    // handled by dragPages() and decidePage().
    addChild(engine::SwipeGestureRecognizer::create(
        [this](engine::SwipeDirection direction) { didRecognizeSwipeGesture(direction); },
        engine::SwipeUp | engine::SwipeDown));
    addChild(engine::TapGestureRecognizer::create([this] { didRecognizeTapGesture(); }));
}

void ScrollMenuLayer::setCurrentCharacter(AbstractCharacter* character, int) {
    currentCharacter_ = character;
}

// Takes a page number from 1 and gives nullptr outside the range, so an empty menu has no current
// page.
MenuPageItemLayer* ScrollMenuLayer::getPage(int page) const {
    if (page < 1 || page > pageCount_) {
        return nullptr;
    }
    return pages_[static_cast<size_t>(page - 1)].get();
}

// --- Paging ------------------------------------------------------------------

void ScrollMenuLayer::runPageMove(float seconds, float x) {
    // One slide at a time: a second one running beside the first would pull the layer to another
    // place. The tag also lets settleOnPage() see that a slide is under way.
    stopActionByTag(kPageMoveTag);
    engine::Action* move = engine::EaseBounceOut::create(engine::MoveTo::create(seconds, {x, 0}));
    move->setTag(kPageMoveTag);
    runAction(move);
}

// Slides to `page` and tells the delegate the dot's index from 0, the number of pages crossed and
// the direction: going from page 1 to 3 reports 2, 2 and true. The upper limit is at least 1
// because std::clamp needs limits in order, even when there are no pages.
void ScrollMenuLayer::moveToMenu(int page) {
    // Never past the last page or before the first.
    page = std::clamp(page, 1, std::max(pageCount_, 1));
    runPageMove(kPageMoveSeconds, pageX(page));
    currentPage_ = page;
    const int index = std::max(page - 1, 0);
    if (delegate_ != nullptr) {
        delegate_->activeButton(index, std::abs(page - previousPage_), page >= previousPage_);
    }
    previousPage_ = index + 1;
}

void ScrollMenuLayer::moveToNextMenu() {
    if (currentPage_ >= pageCount_) {
        return;
    }
    // The held tool goes home first, as it is a child of the page that is about to slide away.
    backItemToDefault();
    // Read before the increment, currentPage_ is the index from 0 of the next page: leaving page 1
    // with pages 900 wide slides to x = -900.
    runPageMove(kPageStepSeconds, static_cast<float>(-(currentPage_ * pageWidth_)));
    ++currentPage_;
    // Kept in step so that a later bounce back on this page slides nothing.
    previousPage_ = currentPage_;
    if (delegate_ != nullptr) {
        delegate_->activeButton(std::max(currentPage_ - 1, 0), 1, true);
    }
}

void ScrollMenuLayer::moveToPreviousMenu() {
    if (currentPage_ <= 1) {
        return;
    }
    backItemToDefault();
    // Read before the decrement: leaving page 3 with pages 900 wide gives 900 * (2 - 3) = -900,
    // the place of page 2.
    runPageMove(kPageStepSeconds, static_cast<float>(pageWidth_ * (2 - currentPage_)));
    const int oldPage = currentPage_;
    --currentPage_;
    previousPage_ = currentPage_;
    if (delegate_ != nullptr) {
        // The new page's index from 0 is two less than the old page number: from page 3 to page 2
        // it is 1.
        delegate_->activeButton(currentPage_ > 0 ? oldPage - 2 : 0, 1, false);
    }
}

// Brings the layer back to its page when a touch has dragged it away and ended without starting a
// slide, for instance after a cancelled touch.
void ScrollMenuLayer::settleOnPage() {
    if (getActionByTag(kPageMoveTag) != nullptr) {
        return;  // already on its way to a page
    }
    if (getPositionX() != pageX(currentPage_) || getPositionY() != 0) {
        runPageMove(kPageMoveSeconds, pageX(currentPage_));
    }
}

// --- Hit tests -------------------------------------------------------------------

bool ScrollMenuLayer::isClickButtonMenus(Point p) {
    for (const auto& dot : pageDots_) {
        if (!dot->isVisible() || !worldBox(dot.get()).containsPoint(p)) {
            continue;
        }
        // The step is measured from the page shown now, whatever an earlier move left in
        // previousPage_.
        previousPage_ = currentPage_;
        const int tag = dot->getTag();
        if (tag == kPageDotTagFirst) {
            if (currentPage_ != 1) {
                moveToMenu(1);
            }
        } else if (tag > kPageDotTagFirst && tag <= kPageDotTagLast) {
            moveToMenu(tag + 1);
        }
        // A dot that was hit counts as handled even when its page is already shown, so the callers
        // do no more with the touch.
        return true;
    }
    return false;
}

bool ScrollMenuLayer::isClickTreatItems(Point p) {
    MenuPageItemLayer* page = getPage(currentPage_);
    if (page == nullptr) {
        return false;
    }
    // The first tool hit wins, from left to right. Testing stops there, because testing another
    // tool would clear moveFlag_ again.
    for (AbstractItem* tool : {page->getLeftItem(), page->getMiddleItem(), page->getRightItem()}) {
        if (isClickedOtherItem(tool, p)) {
            return true;
        }
    }
    return false;
}

// Tries to pick up `tool` at the world point `p`. Every call first sends a moved tool home, hit or
// miss, so two tools are never held at once.
bool ScrollMenuLayer::isClickedOtherItem(AbstractItem* tool, Point p) {
    backItemToDefault();
    if (tool == nullptr) {
        moveFlag_ = false;
        return false;
    }
    // The grab area is a little below and left of the picture's middle,
    // where a small finger lands on a tool standing on the bar.
    const engine::Size size = tool->getContentSize();
    // For a picture of 100 by 100 the area is 75 by 85 around (40, 30), which reaches from 2.5 to
    // 77.5 across and from -12.5 to 72.5 up.
    const float grabWidth = size.width / 2 + 25;
    const float grabHeight = size.height / 2 + 35;
    const Point centre(size.width / 2 - 10, size.height / 2 - 20);
    const Rect grab(centre.x - grabWidth / 2, centre.y - grabHeight / 2, grabWidth, grabHeight);
    // The test runs in the tool's own space, so the area goes along with the tool wherever it
    // stands.
    if (!grab.containsPoint(tool->convertToNodeSpace(p))) {
        moveFlag_ = false;
        return false;
    }
    engine::logDebug(kGameLogTag, "touch on fake item");
    if (tool->getIsRunBack()) {
        // Caught on its way home: it is held again, not flown.
        tool->stopActionByTag(AbstractItem::kRunBackActionTag);
        tool->setIsRunBack(false);
        tool->setIsRunAnimation(false);
    }
    moveFlag_ = true;
    draggedItem_ = tool;
    // From here the tool is held but not yet moved; moved_ turns true only when dragTool() runs.
    oldTargetPosition_ = tool->getPosition();
    return true;
}

// The box is in the space of the sprite's parent, so `p` has to be given in that space too, not in
// world coordinates.
bool ScrollMenuLayer::isClickedItem(engine::Sprite* sprite, Point p) {
    return sprite != nullptr && sprite->boundingBox().containsPoint(p);
}

// Either condition is enough: a finger that has rested long enough starts the drag with its next
// movement, however small.
bool ScrollMenuLayer::isPastDragThreshold(Point start, Point now, double elapsed) {
    // Frame clocks add up in steps of 1/60 s; a touch held for exactly the
    // threshold has not passed it.
    return start.distance(now) > kDragDistance ||
           elapsed > kDragSeconds + engine::Action::kTimeTolerance;
}

float ScrollMenuLayer::liftFor(int toolCode, float height) {
    const ToolInfo* info = ToolCatalog::find(toolCode);
    // A code the catalog does not know gets no lift, so such a tool is dragged without one.
    return info != nullptr ? info->lift.of(height) : 0;
}

// --- Returning the held tool ------------------------------------------------------

void ScrollMenuLayer::backItemToDefault() {
    if (draggedItem_ != nullptr && moved_) {
        engine::logDebug(kGameLogTag, "StopAction - BacktoDefault");
        AbstractItem* tool = draggedItem_;
        // Read before the flag is set below, as it would otherwise always be true and the flush
        // would never sound.
        const bool wasRunningBack = tool->getIsRunBack();
        tool->setIsRunBack(true);
        tool->runBack();
        // The flush sounds once per return, only in the full view, and only when the tool is
        // farther from home than kFlushDistance.
        if (tool->getTag() == ToolToilet && partZoom_ == ZoomPartNone && !wasRunningBack &&
            tool->getPosition().distance(tool->getDefaultPosition()) > kFlushDistance) {
            SoundManager::shareSoundManager()->getToiletSound()->play_18_toilet_effect();
        }
        draggedItem_ = nullptr;
    }
    moveFlag_ = false;
    pulseRunning_ = false;
    moved_ = false;
}

void ScrollMenuLayer::delayBackToDefault() {
    // Runs at once and adds no delay of its own.
    backItemToDefault();
}

// Pulses the held tool once. It is started with a delay from onTouchBegan(), so by now the tool
// may have been dragged or sent home; the checks drop the pulse in those cases.
void ScrollMenuLayer::scaleAnimation() {
    if (pulseRunning_ || moved_ || draggedItem_ == nullptr || !moveFlag_) {
        return;
    }
    pulseRunning_ = true;
    engine::Action* pulse =
        engine::Sequence::create({engine::ScaleTo::create(kPulseHalfSeconds, kPulseScale),
                                  engine::ScaleTo::create(kPulseHalfSeconds, 1.0f),
                                  engine::CallFunc::create([this] { pulseRunning_ = false; })});
    // The pulse shares the tool with the run home, so each has its own tag and can be stopped
    // alone.
    pulse->setTag(kPulseTag);
    draggedItem_->runAction(pulse);
}

// --- Touches ------------------------------------------------------------------------

bool ScrollMenuLayer::ownsTouch(const engine::Touch* touch) const {
    // The id is compared so that another finger's events cannot move or end the running touch.
    return touchBusy_ && touch != nullptr && touch->getId() == touchId_;
}

// Claims the touch for the stethoscope first, then for a tool, then for the pages. Once claimed,
// the touch keeps touchBusy_ set until clearTouch() runs at its end or cancellation.
bool ScrollMenuLayer::onTouchBegan(engine::Touch* touch) {
    if (touchBusy_) {
        return false;  // one finger at a time
    }
    touchBusy_ = true;
    touchId_ = touch->getId();
    const Point p = touch->getLocation();
    if (delegate_ != nullptr && delegate_->isEarPhoneApear() &&
        delegate_->checkEarPhoneContentPoint(p) && !delegate_->getIsEarPhoneRuningBack()) {
        // Returns before the start point is set; the moves of this touch go to the delegate, which
        // needs no drag threshold.
        delegate_->setIsMovingEarPhone(true);
        return true;
    }
    touchStartPoint_ = p;
    touchStartTime_ = touch->getTime();
    if (!toolsTouchable_) {
        // The touch is still claimed while the tools are off, but it picks nothing up.
        return true;
    }
    if (isClickTreatItems(p)) {
        AbstractCharacter* patient = currentCharacter_;
        if (patient != nullptr && !patient->getGauBody() && !patient->getGauFace() &&
            !patient->getGauFull()) {
            patient->setVisibleOverlay();
        }
        scheduleOnce([this](float) { scaleAnimation(); }, kPulseKey, kPulseDelay);
    } else {
        // Kept apart from touchStartPoint_ because clearTouch() resets that point before
        // decidePage() measures the drag.
        touchStartX_ = static_cast<int>(p.x);
    }
    return true;
}

void ScrollMenuLayer::onTouchMoved(engine::Touch* touch) {
    if (!ownsTouch(touch)) {
        return;
    }
    const Point p = touch->getLocation();
    if (delegate_ != nullptr && delegate_->isEarPhoneApear() && delegate_->isMovingEarPhone() &&
        !delegate_->getIsEarPhoneRuningBack()) {
        delegate_->setMovingEarPhone(p);
        return;
    }
    // Small movements are ignored, so a tap with an unsteady finger neither drags a tool nor
    // shifts the pages.
    if (!toolsTouchable_ ||
        !isPastDragThreshold(touchStartPoint_, p, touch->getTime() - touchStartTime_)) {
        return;
    }
    if (moveFlag_ && draggedItem_ != nullptr) {
        dragTool(touch);
    } else {
        dragPages(p);
    }
}

void ScrollMenuLayer::dragPages(Point p) {
    const float dx = p.x - touchStartPoint_.x;
    const float dy = p.y - touchStartPoint_.y;
    // A movement that is more upright than sideways, or exactly diagonal, leaves the pages alone.
    if (std::fabs(dx) <= std::fabs(dy)) {
        return;
    }
    // A slide still running would overwrite the position set below on its next step.
    stopActionByTag(kPageMoveTag);
    // Measured from the page's resting place and not from where the layer is now, so the page
    // keeps pace with the finger and no error builds up.
    setPosition(pageX(currentPage_) + (p.x - static_cast<float>(touchStartX_)), 0);
}

// Moves the held tool after the finger and treats the patient along the way. The first move of a
// touch also swaps in the held picture and plays the pick-up sound, each guarded by a flag that
// clearTouch() resets.
void ScrollMenuLayer::dragTool(engine::Touch* touch) {
    AbstractItem* tool = draggedItem_;
    const int code = tool->getTag();
    if (!itemPictureChanged_) {
        itemPictureChanged_ = true;
        if (const ToolInfo* info = ToolCatalog::find(code)) {
            tool->initWithFile(info->heldPicture);
        }
    }
    if (!pickUpSoundPlayed_) {
        pickUpSoundPlayed_ = true;
        SoundManager::shareSoundManager()->getClickButtonSound()->play_10_item_select_effect();
    }
    moved_ = true;
    const Point p = touch->getLocation();
    const Point finger = inParentSpace(tool, p);
    const Point previous = inParentSpace(tool, touch->getPreviousLocation());
    // The height is read after the picture was swapped, so the lift fits the held picture and not
    // the one on the bar.
    const Point target(finger.x, finger.y + liftFor(code, tool->getContentSize().height));
    // Half of the tool's offset from the previous finger position is kept, so the tool trails into
    // place instead of jumping. With a lift of 30 and steady moves, an offset of 0 above the
    // finger grows to 30, 45 and 52.5 and nears 60, twice the lift, while a sideways offset halves
    // each time.
    tool->setPosition(target + (tool->getPosition() - previous) * 0.5f);
    if (partZoom_ == ZoomPartNone) {
        treatCharacter(p);
    } else {
        treatZoomCharacter(p, false);
    }
}

void ScrollMenuLayer::onTouchEnded(engine::Touch* touch) {
    if (!ownsTouch(touch)) {
        return;
    }
    const bool stethoscope =
        delegate_ != nullptr && delegate_->isEarPhoneApear() && delegate_->isMovingEarPhone();
    // Clears only what belongs to the finger; moveFlag_, draggedItem_, moved_ and touchStartX_
    // survive for finishTouch().
    clearTouch();
    const Point p = touch->getLocation();
    if (stethoscope) {
        delegate_->setIsMovingEarPhone(false);
        delegate_->hideEarPhone();
    } else {
        finishTouch(p);
    }
    // Does nothing when finishTouch() has started a slide; otherwise it brings a shifted page
    // back.
    settleOnPage();
}

void ScrollMenuLayer::finishTouch(Point p) {
    // The tools may have been switched off while the finger was down: a held tool then goes home
    // without treating anything.
    if (!toolsTouchable_) {
        if (moveFlag_ && draggedItem_ != nullptr) {
            backItemToDefault();
        }
        moveFlag_ = false;
        return;
    }
    if (moveFlag_ && draggedItem_ != nullptr) {
        if (isClickButtonMenus(p)) {
            return;  // the tool goes back with the next pick-up
        }
        // A tool that was only touched treats nothing and needs no way back, as it never left its
        // place.
        if (moved_) {
            runAnimationTreatItem(draggedItem_ != nullptr ? draggedItem_->getTag() : 0, true, p);
            if (arrow_ != nullptr) {
                // In the arm zoom a tool that matched stays out for this release; the flag is used
                // up here, so the next release decides anew.
                if (!isMatchGerm_) {
                    backItemToDefault();
                } else {
                    isMatchGerm_ = false;
                }
                applyArrowTap(p);
            }
        }
        return;
    }
    if (arrow_ == nullptr) {
        if (isClickButtonMenus(p)) {
            return;
        }
        // The pages are not turned while the screen is locked; settleOnPage() then undoes what the
        // drag shifted.
        if (!DataManager::shareDataManager()->getIsAllowTouchScreen()) {
            return;
        }
    } else {
        // With the arrow present a release never turns a page; it can only scroll the zoom.
        backItemToDefault();
        applyArrowTap(p);
        return;
    }
    decidePage(p);
}

// Needs both halves of a tap: tapSeen_ from the recognizer and a release point on the arrow.
void ScrollMenuLayer::applyArrowTap(Point p) {
    if (!tapSeen_ || arrow_ == nullptr) {
        return;
    }
    const Rect box = worldBox(arrow_);
    const Rect grown(box.origin.x - kArrowSlack, box.origin.y - kArrowSlack,
                     box.size.width + kArrowSlack, box.size.height + kArrowSlack);
    if (!grown.containsPoint(p)) {
        return;
    }
    // Used up before the delegate is called, so one tap scrolls once.
    tapSeen_ = false;
    if (delegate_ != nullptr) {
        delegate_->scrollScreen(!isTop_);
    }
}

// A drag of more than a third of a page turns it. With pages 900 wide, -301 goes to the next page,
// 301 to the previous one, and exactly 300 either way bounces back, as does a long drag at the
// first or last page.
void ScrollMenuLayer::decidePage(Point p) {
    const int dx = static_cast<int>(p.x) - touchStartX_;
    if (dx < pageWidth_ / -3 && currentPage_ < pageCount_) {
        moveToNextMenu();
    } else if (dx > pageWidth_ / 3 && currentPage_ > 1) {
        moveToPreviousMenu();
    } else {
        moveToMenu(currentPage_);
    }
}

void ScrollMenuLayer::onTouchCancelled(engine::Touch* touch) {
    if (ownsTouch(touch)) {
        letGo();
    }
}

void ScrollMenuLayer::onExit() {
    // Done before the base class leaves, so no touch, held tool or stethoscope stays behind in
    // mid-drag.
    letGo();
    Layer::onExit();
}

// Ends a touch that was broken off: the stethoscope and the tool go back, but nothing is treated
// and no page is turned. Without a running touch it does nothing, so it can follow a normal end.
void ScrollMenuLayer::letGo() {
    if (!touchBusy_) {
        return;
    }
    const bool stethoscope =
        delegate_ != nullptr && delegate_->isEarPhoneApear() && delegate_->isMovingEarPhone();
    clearTouch();
    if (stethoscope) {
        delegate_->setIsMovingEarPhone(false);
        delegate_->hideEarPhone();
    }
    if (moveFlag_ && draggedItem_ != nullptr) {
        backItemToDefault();
    }
    moveFlag_ = false;
    settleOnPage();
}

void ScrollMenuLayer::clearTouch() {
    touchBusy_ = false;
    touchId_ = -1;
    touchStartPoint_ = Point();
    itemPictureChanged_ = false;
    pickUpSoundPlayed_ = false;
    // Runs at the end of every touch, so no stethoscope sound outlasts the finger.
    stopStethoscopeSounds();
}

void ScrollMenuLayer::stopStethoscopeSounds() {
    StethoscopeSound* sound = SoundManager::shareSoundManager()->getStethoscopeSound();
    sound->stop_11_cyoushinki_head_effect();
    sound->stop_12_cyoushinki_lung_effect();
    sound->stop_13_cyoushinki_heart_effect();
}

// --- Gestures -----------------------------------------------------------------------

void ScrollMenuLayer::didRecognizeSwipeGesture(engine::SwipeDirection direction) {
    // A tool dragged up or down would also read as a swipe, so swipes do not count while one is
    // held.
    if ((moveFlag_ && draggedItem_ != nullptr) || arrow_ == nullptr || delegate_ == nullptr) {
        return;
    }
    // isTop_ decides whether there is anywhere to scroll: a swipe towards the end already shown is
    // ignored.
    if (direction == engine::SwipeUp && !isTop_) {
        delegate_->scrollScreen(true);
    } else if (direction == engine::SwipeDown && isTop_) {
        delegate_->scrollScreen(false);
    }
}

void ScrollMenuLayer::didRecognizeTapGesture() {
    if (arrow_ != nullptr) {
        // Only notes the tap; applyArrowTap() checks on release whether it landed on the arrow.
        tapSeen_ = true;
    }
}
