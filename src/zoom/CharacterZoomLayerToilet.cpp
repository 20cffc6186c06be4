// The toilet sequence of the body view: six coloured sectors sweep round the
// belly one after the other, the constipation marks slide away, and at the
// end constipation is cured when it was shown.
#include "clinic/ClinicRoomDelegate.h"
#include "clinic/ScrollMenuLayer.h"
#include "engine/actions/CallFunc.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/MoveTo.h"
#include "engine/actions/RotateTo.h"
#include "engine/actions/Sequence.h"
#include "engine/scene/Sprite.h"
#include "sound/SoundManager.h"
#include "zoom/BodyZoom.h"
#include "zoom/CharacterZoomLayer.h"

namespace {

// Where each sector's sweep ends, in degrees. Each end is the start of the next sector in
// kSectorStarts, so the sweeps join into one turn from 0 to 345; change the two tables together.
constexpr float kSectorAngles[CharacterZoomLayer::kStomachSectors] = {15, 35, 95, 165, 255, 345};
constexpr float kSectorStarts[CharacterZoomLayer::kStomachSectors] = {0, 15, 35, 95, 165, 255};
constexpr float kSweepSeconds = 0.75f;
constexpr float kStartDelay = 1.0f;
constexpr float kEndDelay = 0.5f;
constexpr float kMarkSlides[3] = {80, 120, 140};
constexpr float kMarkDrop = 300;

}  // namespace

// Does nothing while a sequence is running, since isWc_ stays set until resetStomatch. A full run
// takes 1 + 7 * 0.75 + 0.5 = 6.75 seconds.
void CharacterZoomLayer::setOverlayStomach() {
    if (isWc_) {
        return;
    }
    isWc_ = true;
    if (bodyZoom_ && bodyZoom_->getDiseaseBenpi() == BodyZoom::kConstipation) {
        // Makes isCureUnderWay report a cure from now on, although no entry is placed in
        // heldCures_.
        benpiPending_ = true;
        if (delegate_ != nullptr) {
            delegate_->disableZoomBtn(true);
        }
    }
    runAction(engine::Sequence::create({engine::DelayTime::create(kStartDelay),
                                        engine::CallFunc::create([this] { rotateStomatch(); })}));
}

// Runs one step and is called again when that step's sweep ends. Steps 0 to 5 sweep the six
// sectors, step 6 repeats the last one, and step 7 waits and then calls resetStomatch.
void CharacterZoomLayer::rotateStomatch() {
    const int s = stomachStep_++;
    if (s >= kStomachSectors + 1) {
        runAction(
            engine::Sequence::create({engine::DelayTime::create(kEndDelay),
                                      engine::CallFunc::create([this] { resetStomatch(); })}));
        return;
    }
    if (s == 0) {
        menuBackToDefault();
        SoundManager::shareSoundManager()->getToiletSound()->play_18_toilet_effect();
    }
    // Step 6 sweeps the last sector once more while the marks slide away.
    const int sector = s < kStomachSectors ? s : kStomachSectors - 1;
    engine::Sprite* wipe = stomachWipe_[static_cast<size_t>(sector)].get();
    if (wipe == nullptr) {
        return;  // not the body view
    }
    wipe->setVisible(true);
    // In step 6 the sector already stands at 345, so the turn changes nothing visible and serves
    // as a wait of 0.75 seconds.
    wipe->runAction(
        engine::Sequence::create({engine::RotateTo::create(kSweepSeconds, kSectorAngles[sector]),
                                  engine::CallFunc::create([this] { rotateStomatch(); })}));
    // The marks need 0.1 + 1.0 = 1.1 seconds, and resetStomatch follows 0.75 + 0.5 = 1.25 seconds
    // after this step starts, so the slide is over before the cure.
    if (s == kStomachSectors && bodyZoom_ &&
        bodyZoom_->getDiseaseBenpi() == BodyZoom::kConstipation) {
        engine::Sprite* marks[] = {bodyZoom_->getDis1(), bodyZoom_->getDis2(),
                                   bodyZoom_->getDis3()};
        for (size_t i = 0; i < 3; ++i) {
            if (marks[i] == nullptr) {
                continue;
            }
            // Each mark goes down and to the left by its own amount: the first one, at (200, 400),
            // would end at (120, 100).
            const engine::Point at = marks[i]->getPosition();
            marks[i]->runAction(engine::Sequence::create(
                {engine::DelayTime::create(0.1f),
                 engine::MoveTo::create(1.0f,
                                        engine::Point(at.x - kMarkSlides[i], at.y - kMarkDrop))}));
        }
    }
}

void CharacterZoomLayer::resetStomatch() {
    for (size_t i = 0; i < stomachWipe_.size(); ++i) {
        if (stomachWipe_[i]) {
            // This also drops the callback at the end of a running sweep, so a stopped sector
            // can't start the next step.
            stomachWipe_[i]->stopAllActions();
            stomachWipe_[i]->setVisible(false);
            stomachWipe_[i]->setRotation(kSectorStarts[i]);
        }
    }
    stomachStep_ = 0;
    // isWc_ must still be set here, which is why it is cleared further down: a reset with no
    // sequence under way must not cure anything.
    if (bodyZoom_ && bodyZoom_->getDiseaseBenpi() == BodyZoom::kConstipation && isWc_) {
        bodyZoom_->treatBody(BodyZoom::kNone, BodyZoom::kConstipation);
        if (delegate_ != nullptr) {
            delegate_->showHealLayer(true);
        }
    }
    isWc_ = false;
    benpiPending_ = false;
}
