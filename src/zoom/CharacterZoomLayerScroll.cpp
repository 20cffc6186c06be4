// The scroll arrow and the scrolling between the two halves of a tall part.
#include "clinic/ScrollMenuLayer.h"
#include "data/DataManager.h"
#include "data/DiseaseId.h"
#include "data/MedicalNoteData.h"
#include "data/SceneId.h"
#include "engine/actions/CallFunc.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/MoveTo.h"
#include "engine/actions/Sequence.h"
#include "engine/scene/Sprite.h"
#include "zoom/BodyZoom.h"
#include "zoom/CharacterZoomLayer.h"

namespace {

// These two pictures show the way the view can still be scrolled, so scrollScreen swaps them at
// the start of a scroll.
constexpr const char* kArrowUp = "dia_arrowicon_top_1.png";
constexpr const char* kArrowDown = "dia_arrowicon_bottom_1.png";
// Used for the body view alone. Half the picture's height plus this gap, taken as the centre,
// leaves the lower edge 69 above the bottom of the layer.
constexpr float kScrollBottomGap = 69;

// Falls back to an empty sprite when the picture can't be made, so showArrow can place and add the
// result without a null test.
engine::Sprite* arrowSprite(const std::string& file) {
    engine::Sprite* arrow = engine::Sprite::create(file);
    return arrow != nullptr ? arrow : engine::Sprite::create();
}

}  // namespace

// The arms and the body scroll in opposite senses, so the scrolling code asks this before it picks
// a target, a picture or the menu's top flag.
bool CharacterZoomLayer::isArmView() const {
    return partBody_ == ZoomPartRightArm || partBody_ == ZoomPartLeftArm;
}

// Makes a new arrow each time and takes the old one off the layer first, so arrows don't pile up.
// Without animate the arrow still exists, but it is hidden and the menu is given null in its
// place.
void CharacterZoomLayer::showArrow(bool animate, bool top) {
    if (arrow_) {
        arrow_->removeFromParent();
    }
    arrow_ = arrowSprite(top ? kArrowUp : kArrowDown);
    const engine::Point place(7 * winSize_.width / 8, 5 * winSize_.height / 6);
    arrow_->setPosition(place);
    addChild(arrow_.get(), 2);
    if (!animate) {
        arrow_->setVisible(false);
        if (menu_ != nullptr) {
            menu_->setArrow(nullptr);
        }
        return;
    }
    arrow_->setVisible(true);
    if (menu_ != nullptr) {
        menu_->setArrow(arrow_.get());
    }
    // One dip of 5 and back, over 0.5 + 0.3 + 0.5 = 1.3 seconds. It isn't repeated.
    arrow_->runAction(engine::Sequence::create(
        {engine::MoveTo::create(0.5f, engine::Point(place.x, place.y - 5)),
         engine::DelayTime::create(0.3f), engine::MoveTo::create(0.5f, place)}));
}

// The sprite stays the same object, so the pointer the menu got in showArrow still refers to the
// arrow on screen.
void CharacterZoomLayer::setArrowPicture(const std::string& file) {
    if (arrow_) {
        arrow_->initWithFile(file);
    }
}

// A request that comes during a scroll is dropped, not queued. scrollIsDone opens the way for the
// next one.
void CharacterZoomLayer::scrollScreen(bool down) {
    if (isScrolling_ || !bodyZoom_ || !background_) {
        return;
    }
    // Only the arms and the body are taller than the screen.
    if (!isArmView() && partBody_ != ZoomPartBody) {
        return;
    }
    const float h = winSize_.height;
    const float z = bodyZoom_->getContentSize().height;
    // The body opens on its upper half and leaves home by going down; an arm opens on its lower
    // half and leaves home by going up. The opposite direction leads back home.
    const bool toTargets = (down && partBody_ == ZoomPartBody) || (!down && isArmView());
    if (toTargets) {
        // For an arm 1000 high on an 800 high screen the centre goes to 800 - 500 = 300, which
        // brings the top edge level with the top of the screen.
        engine::Point zoomTarget(winSize_.width / 2, h - z / 2);
        engine::Point backgroundTarget(background_->getPositionX(), h - z / 2);
        if (!isArmView()) {
            // A body 1000 high goes to 500 + 69 = 569, up from its home at 300 on an 800 high
            // screen, so the lower half comes into view.
            zoomTarget = engine::Point(bodyZoom_->getPositionX(), z / 2 + kScrollBottomGap);
            backgroundTarget =
                engine::Point(background_->getPositionX(),
                              background_->getContentSize().height / 2 + kScrollBottomGap);
            recordScrolledBody();
        }
        setArrowPicture(isArmView() ? kArrowDown : kArrowUp);
        scrollTo(zoomTarget, backgroundTarget);
        arrowImage_ = kArrowUp;
        isScrolled_ = true;
    } else {
        setArrowPicture(isArmView() ? kArrowUp : kArrowDown);
        // The homes were stored when the view was built, so scrolling back ends exactly where the
        // view opened, with no drift from repeated scrolls.
        scrollTo(zoomHome_, backgroundHome_);
        arrowImage_ = kArrowDown;
        isScrolled_ = false;
    }
    isScrolling_ = true;
    // The wait is as long as the moves started in scrollTo, so the lock is lifted when the
    // pictures have arrived.
    runAction(engine::Sequence::create({engine::DelayTime::create(kScrollSeconds),
                                        engine::CallFunc::create([this] { scrollIsDone(); })}));
}

void CharacterZoomLayer::recordScrolledBody() const {
    // The lower half of the body is the gut.
    DataManager* store = DataManager::shareDataManager();
    if (MedicalNoteData* note = store->getMedicalNoteData()) {
        note->seeAllCheckResult(SceneId::kBody, BodyArea::kGut, store->getIsXRay());
    }
}

void CharacterZoomLayer::scrollTo(engine::Point zoomTarget, engine::Point backgroundTarget) {
    engine::Action* move = engine::MoveTo::create(kScrollSeconds, zoomTarget);
    move->setTag(kScrollMoveTag);
    bodyZoom_->runAction(move);
    const int ill = bodyZoom_->getRandomIll();
    // The cast pictures get moves of their own, with the arm's duration and end height, so they
    // stop level with the arm. Both take the x of the lower cast picture.
    if ((ill == DiseaseId::kBrokenRightArm || ill == DiseaseId::kBrokenLeftArm) && castUnder_) {
        const engine::Point castTarget(castUnder_->getPositionX(), zoomTarget.y);
        castUnder_->runAction(engine::MoveTo::create(kScrollSeconds, castTarget));
        if (castOver_) {
            castOver_->runAction(engine::MoveTo::create(kScrollSeconds, castTarget));
        }
    }
    background_->runAction(engine::MoveTo::create(kScrollSeconds, backgroundTarget));
}

void CharacterZoomLayer::scrollIsDone() {
    if (menu_ != nullptr) {
        // True for an arm at rest or a scrolled body, false for a scrolled arm or a body at rest:
        // the same cases in which the arrow points up.
        menu_->setIsTop(isScrolled_ != isArmView());
    }
    isScrolling_ = false;
}
