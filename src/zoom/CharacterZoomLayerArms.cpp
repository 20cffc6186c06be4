// The arm views' treatments: the ice bag on bruises and burns, the insect
// spray on bites, a bandage on cuts and the plaster cast on a broken arm.
// The tweezers are in CharacterZoomLayerTweezers.cpp.
#include "clinic/ScrollMenuLayer.h"
#include "data/DataManager.h"
#include "data/DiseaseId.h"
#include "engine/actions/CallFunc.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/FadeIn.h"
#include "engine/actions/FadeOut.h"
#include "engine/actions/FrameAnimation.h"
#include "engine/actions/ScaleTo.h"
#include "engine/actions/Sequence.h"
#include "engine/scene/Director.h"
#include "engine/scene/Sprite.h"
#include "sound/BandageSound.h"
#include "sound/IceBagSound.h"
#include "sound/PlasterSound.h"
#include "sound/SoundManager.h"
#include "tools/AbstractItem.h"
#include "tools/Insect.h"
#include "zoom/BodyZoom.h"
#include "zoom/CharacterZoomLayer.h"
#include "zoom/ZoomReach.h"

namespace {

// The arm complaints by disease id.
bool isBruise(int ill) {  // a sprain or a burn
    // These tests are inclusive ranges, so they depend on the numeric order of DiseaseId: an id
    // inserted between two end points would join that treatment without any change here.
    return ill >= DiseaseId::kSprainedRightArm && ill <= DiseaseId::kBurnRightArmUpper;
}
bool isBite(int ill) {
    return ill >= DiseaseId::kBiteLeftArmLower && ill <= DiseaseId::kBiteRightArmUpper;
}
bool isCut(int ill) {
    return ill >= DiseaseId::kCutLeftArmLower && ill <= DiseaseId::kCutRightArmUpper;
}

constexpr const char* kIcePicture = "dia_img_Treat5_2.png";
constexpr int kZIce = 5;
constexpr float kIceGrowDelay = 0.1f;
constexpr float kIceGrowSeconds = 0.4f;
constexpr float kIceFadeDelay = 1.5f;
constexpr float kIceFadeSeconds = 0.4f;
constexpr float kIceBackInSeconds = 0.8f;
constexpr float kInjuryFadeDelay = 0.2f;
constexpr float kInjuryFadeSeconds = 0.7f;
constexpr float kIceHealDelay = 2.0f;
constexpr float kIceToolBackDelay = 0.5f;

constexpr const char* kSprayMark = "dia_img_Treat9_4_1.png";
constexpr const char* kBitePicture = "dia_injury5_1.png";
constexpr float kBiteHoldOffset = 15;
constexpr float kSprayWait = 0.2f;
constexpr float kSprayWaitScrolled = 0.3f;
constexpr float kSprayFadeSeconds = 1.0f;
constexpr float kBiteGoneSeconds = 1.0f;

constexpr float kBandageHealDelay = 2.0f;
constexpr float kBandageBackDelay = 1.0f;

// The cast is placed this far below the zoom's own y, not below the injury's.
constexpr float kCastBelowZoom = 35;
constexpr float kCastStart = 0.1f;
constexpr float kCastUnderSeconds = 0.8f;
constexpr float kCastOverSeconds = 1.0f;
constexpr float kCastSetSeconds = 2.0f;
constexpr int kZCastUnder = 1;
constexpr int kZCastOver = 3;

engine::DelayTime* pause(float seconds) {
    return engine::DelayTime::create(seconds);
}

engine::CallFunc* call(std::function<void()> fn) {
    return engine::CallFunc::create(std::move(fn));
}

// A cast's frames: `set` is the picture set (5 to 8), `order` the frames.
std::vector<std::string> castFrames(int set, std::initializer_list<int> order) {
    // Keeps the order and the repeats it is given, so a caller can play a picture twice:
    // castFrames(6, {2, 3, 2}) gives the files ending in 6_2, 6_3 and 6_2.
    std::vector<std::string> files;
    for (int frame : order) {
        files.push_back("dia_img_Treat11_" + std::to_string(set) + "_" + std::to_string(frame) +
                        ".png");
    }
    return files;
}

}  // namespace

// --- Shared --------------------------------------------------------------------------

void CharacterZoomLayer::cureArmInjury(int ill) {
    // Also reached from delayed callbacks, so the zoom is checked again here. The id is passed in,
    // not read back from the zoom, so a late call still names the complaint that was treated.
    if (bodyZoom_ && ill != BodyZoom::kNone) {
        bodyZoom_->treatHand(isRightArmView(), ill);
    }
}

engine::Point CharacterZoomLayer::injuryPoint() const {
    // A missing injury, or one taken off its parent, gives a point a million units away on both
    // axes. Callers can then run their usual distance test without a null check of their own.
    engine::Sprite* injury = bodyZoom_ ? bodyZoom_->getHandInjury() : nullptr;
    // Far away when there is nothing to treat.
    return injury != nullptr && injury->getParent() != nullptr ? worldOf(injury)
                                                               : engine::Point(1e6f, 1e6f);
}

// --- Ice bag -------------------------------------------------------------------------

bool CharacterZoomLayer::iceBag(AbstractItem* tool, bool) {
    const int ill = bodyZoom_->getRandomIll();
    const engine::Point p = injuryPoint();
    const ZoomReach reach = isScrolled_ ? ZoomReach::iceBagScrolled() : ZoomReach::iceBag();
    // Stored before the reach test, because doneBackIceBag() is called on both ways out: at once
    // on a miss, and after a delay on a hit.
    iceBagItem_ = tool;
    // The reach test also stands in for a null check: with no injury the point is far off and the
    // method leaves here, so the injury can be used directly further down.
    if (!isBruise(ill) || !reach.contains(p.distance(toolPoint(tool)))) {
        doneBackIceBag();
        return false;
    }
    if (engine::Sprite* ice = engine::Sprite::create(kIcePicture)) {
        ice->setPosition(p);
        addChild(ice, kZIce);
        // Two sequences run side by side on the same sprite. This one ends at 0.1 + 0.4 = 0.5
        // seconds, well before the other one starts to fade.
        ice->runAction(engine::Sequence::create(
            {pause(kIceGrowDelay), engine::ScaleTo::create(kIceGrowSeconds, 1.0f)}));
        // Fades out from 1.5 to 1.9 seconds and back in from 2.3 to 3.1. The scale is already 1 by
        // then, so the ScaleTo between the fades works as a 0.4 second pause.
        ice->runAction(engine::Sequence::create({pause(kIceFadeDelay),
                                                 engine::FadeOut::create(kIceFadeSeconds),
                                                 engine::ScaleTo::create(kIceGrowSeconds, 1.0f),
                                                 engine::FadeIn::create(kIceBackInSeconds)}));
    }
    disableButtons();
    SoundManager::shareSoundManager()->getIceBagSound()->play_20_ice_effect();
    bodyZoom_->getHandInjury()->runAction(engine::Sequence::create(
        {pause(kInjuryFadeDelay), engine::FadeOut::create(kInjuryFadeSeconds)}));
    // Timed to the end of the injury's own fade, 0.2 + 0.7 = 0.9 seconds, so that the injury is
    // treated only once it has faded from sight.
    runAction(engine::Sequence::create({pause(kInjuryFadeDelay + kInjuryFadeSeconds),
                                        call([this, ill] { showHandHealLayerWithIce(ill); })}));
    // Comes at 2 seconds, after the step at 0.9. Both capture the id by value, so they act on the
    // same complaint even if the zoom's current id has changed in between.
    cureAfter(Cure::Arm, kIceHealDelay, [this, ill] {
        cureArmInjury(ill);
        healSuccess();
    });
    // Only the tool is hidden here; the ice picture added above takes its place on the arm. Half a
    // second later doneBackIceBag() deals with the tool, while the picture is still playing its
    // actions.
    tool->setVisible(false);
    runAction(
        engine::Sequence::create({pause(kIceToolBackDelay), call([this] { doneBackIceBag(); })}));
    return false;
}

void CharacterZoomLayer::showHandHealLayerWithIce(int ill) {
    // Shows no layer of its own: it treats the injury and leaves healSuccess() to the later cure
    // step.
    cureArmInjury(ill);
}

// --- Insect spray ----------------------------------------------------------------------

bool CharacterZoomLayer::insectSpray(AbstractItem* tool, bool) {
    const int ill = bodyZoom_->getRandomIll();
    engine::Sprite* bite = bodyZoom_->getHandInjury();
    if (!isBite(ill) || bite == nullptr) {
        return false;
    }
    const engine::Point p = injuryPoint();
    const engine::Size size = tool->getContentSize();
    // The spray is held up and to the right of the bite, by half the tool's size less 15 units in
    // height. With a bite at (200, 300) and a tool of 100 by 80, the tool is expected near (250,
    // 325).
    const engine::Point aim(p.x + size.width / 2, p.y + size.height / 2 - kBiteHoldOffset);
    // insectDone_ is set once a spray has hit, so a second one cannot start another set of timers.
    if (!ZoomReach::insectSpray().contains(aim.distance(toolPoint(tool))) || insectDone_) {
        return false;
    }
    disableButtons();
    // The cast guards only the tool's own animation; the bite is treated whatever the type of the
    // tool.
    if (auto* spray = dynamic_cast<Insect*>(tool)) {
        spray->healInsectBite();
    }
    const bool xRay = DataManager::shareDataManager()->getIsXRay();
    engine::Sprite* mark = engine::Sprite::create(kSprayMark);
    if (xRay) {
        bite->setVisible(true);  // the X-ray look hides the bite
    }
    // In the scrolled X-ray view the bite sprite itself takes on the mark's picture, and no child
    // is added. setVisibleInsectBite() puts the bite's own picture back afterwards.
    if (isScrolled_ && xRay) {
        bite->initWithFile(kSprayMark);
        mark = nullptr;
    }
    const float wait = isScrolled_ ? kSprayWaitScrolled : kSprayWait;
    if (mark != nullptr) {
        // The mark becomes a child of the bite, so its position is in the bite's coordinates and
        // half the size is the centre.
        const engine::Size b = bite->getContentSize();
        mark->setPosition(b.width / 2, b.height / 2);
        bite->addChild(mark);
        mark->runAction(
            engine::Sequence::create({pause(wait), engine::FadeOut::create(kSprayFadeSeconds)}));
    }
    // Fires as the mark's fade ends: 1.2 seconds after the hit, or 1.3 in the scrolled view. The
    // cure below follows one second later, at 2.2 or 2.3.
    runAction(engine::Sequence::create(
        {pause(wait + kSprayFadeSeconds), call([this] { setVisibleInsectBite(); })}));
    cureAfter(Cure::Arm, wait + kSprayFadeSeconds + kBiteGoneSeconds,
              [this, ill] { showHandHealInsectBiteLayer(ill); });
    insectDone_ = true;
    return false;
}

void CharacterZoomLayer::setVisibleInsectBite() {
    if (engine::Sprite* bite = bodyZoom_ ? bodyZoom_->getHandInjury() : nullptr) {
        // The picture is restored before hiding, because the scrolled X-ray case may have swapped
        // it for the spray mark. Otherwise the mark would show if this sprite were made visible
        // again.
        bite->initWithFile(kBitePicture);
        bite->setVisible(false);
    }
}

void CharacterZoomLayer::showHandHealInsectBiteLayer(int ill) {
    cureArmInjury(ill);
    healSuccess();
    menuBackToDefault();
    isSplinterHeld_ = false;
}

// --- Bandage -----------------------------------------------------------------------------

bool CharacterZoomLayer::bandageOnArm(AbstractItem* tool, bool) {
    const int ill = bodyZoom_->getRandomIll();
    const engine::Point t = toolPoint(tool);
    // Set before the branches, since doneBackBandage() runs after a miss too, when stickBandage()
    // has not stored the tool.
    bandageItem_ = tool;
    if (isCut(ill) && ZoomReach::bandage().contains(injuryPoint().distance(t))) {
        disableButtons();
        playBandageSound();
        stickBandage(tool, t);
        // Unlike the ice bag, the bandage treats the cut at once; only healSuccess() waits the two
        // seconds.
        cureArmInjury(ill);
        cureAfter(Cure::Arm, kBandageHealDelay, [this] { healSuccess(); });
    } else if (isCut(ill)) {
        // A cut out of reach is not treated, but the bandage may still stick as decoration if it
        // lands on the arm.
        if (bandageArea().containsPoint(t)) {
            playBandageSound();
            stickBandage(tool, t);
        }
    } else {
        const engine::Size win = engine::Director::instance().getWinSize();
        const engine::Size z = bodyZoom_->getContentSize();
        bodyZoom_->isInBound(tool, z.width / win.width, z.height / win.height);
        if (bandageArea().containsPoint(inZoom(t))) {
            playBandageSound();
            stickBandage(tool, t);
        }
    }
    // Runs whether or not the bandage stuck, because releaseMoveFlag() is needed after a miss as
    // well.
    runAction(
        engine::Sequence::create({pause(kBandageBackDelay), call([this] { doneBackBandage(); })}));
    return false;
}

void CharacterZoomLayer::playBandageSound() {
    SoundManager::shareSoundManager()->getBandageSound()->play_24_bansoukou_effect();
}

// Where a bandage sticks on the arm without a cut under it.
engine::Rect CharacterZoomLayer::bandageArea() const {
    // The rectangle is built from the zoom's position and size. With the zoom at (320, 480), 480
    // by 640 and not scrolled, the right arm gives x 240, y 96, width 120 and height 1280; the
    // left arm gives x 290, y 96, width 120 and height 640.
    const engine::Point z = bodyZoom_->getPosition();
    const engine::Size s = bodyZoom_->getContentSize();
    const float width = isScrolled_ ? s.width / 5 : s.width / 4;
    if (isRightArmView()) {
        return engine::Rect(z.x - s.width / 6, z.y / 5, width, 2 * s.height);
    }
    const float left = isScrolled_ ? z.x - s.width / 32 : z.x - s.width / 16;
    return engine::Rect(left, z.y / 5, width, s.height);
}

void CharacterZoomLayer::doneBackBandage() {
    // After a miss the tool was never hidden, so only the flag is released.
    if (bandageItem_ != nullptr && !bandageItem_->isVisible()) {
        bandageItem_->setVisible(true);
    }
    releaseMoveFlag();
}

// --- Plaster cast --------------------------------------------------------------------------

bool CharacterZoomLayer::plaster(AbstractItem* tool, bool) {
    const int ill = bodyZoom_->getRandomIll();
    engine::Sprite* injury = bodyZoom_->getHandInjury();
    // castUnder_ doubles as the sign that a cast is already on: animationTreatHand() fills it, and
    // a second plaster is then turned away.
    if ((ill != DiseaseId::kBrokenLeftArm && ill != DiseaseId::kBrokenRightArm) ||
        injury == nullptr || castUnder_) {
        menuBackToDefault();
        return false;
    }
    // The injury is measured in the zoom's own coordinates, so the tool's
    // window position is taken there too.
    const engine::Point i = injury->getPosition();
    const engine::Size size = injury->getContentSize();
    // The box is shifted left and down from the injury's position. An injury at (100, 200) of 90
    // by 60 gives x from 70 to 160 and y from 160 to 220.
    const engine::Rect target(i.x - size.width / 3, i.y - size.height / 1.5f, size.width,
                              size.height);
    // Decided before menuBackToDefault() is called, so the test uses the place where the tool was
    // let go.
    const bool onBreak = target.containsPoint(inZoom(toolPoint(tool)));
    if (onBreak) {
        disableButtons();
    }
    menuBackToDefault();
    if (onBreak) {
        animationTreatHand(ill == DiseaseId::kBrokenRightArm, ill);
    }
    return false;
}

// The cast wraps round the arm: its back half under the arm, its front over.
void CharacterZoomLayer::animationTreatHand(bool right, int ill) {
    SoundManager::shareSoundManager()->getPlasterSound()->play_25_houtai_effect();
    // Each arm has its own pair of picture sets: 6 under and 5 over for the right, 8 under and 7
    // over for the left.
    const int underSet = right ? 6 : 8;
    const int overSet = right ? 5 : 7;
    // Follows the injury sideways but the zoom in height, so the cast sits at the same level
    // wherever on the arm the break is drawn.
    const engine::Point at(injuryPoint().x, bodyZoom_->getPositionY() - kCastBelowZoom);
    castUnder_ = engine::Sprite::create(castFrames(underSet, {1})[0]);
    castOver_ = engine::Sprite::create(castFrames(overSet, {1})[0]);
    // Both halves start on frame 1, which is also the first frame of their animations, so nothing
    // jumps when the 0.1 second pause ends.
    if (castUnder_) {
        castUnder_->setPosition(at);
        addChild(castUnder_.get(), kZCastUnder);
        castUnder_->runAction(engine::Sequence::create(
            {pause(kCastStart), engine::FrameAnimation::create(
                                    castFrames(underSet, {1, 2, 3, 2, 3, 4}), kCastUnderSeconds)}));
    }
    if (castOver_) {
        castOver_->setPosition(at);
        addChild(castOver_.get(), kZCastOver);
        // The front half has seven steps in 1 second and the back half six in 0.8, so the front
        // finishes last and the cure is timed from it.
        castOver_->runAction(engine::Sequence::create(
            {pause(kCastStart),
             engine::FrameAnimation::create(castFrames(overSet, {1, 2, 3, 4, 3, 4, 5}),
                                            kCastOverSeconds)}));
    }
    // 0.1 + 1 + 2 = 3.1 seconds: the finished cast stays in view for two seconds before the break
    // is treated.
    cureAfter(Cure::Arm, kCastStart + kCastOverSeconds + kCastSetSeconds,
              [this, right, ill] { callTreatBreakHand(right, ill); });
}

void CharacterZoomLayer::callTreatBreakHand(bool right, int ill) {
    // The sound is stopped first and outside the zoom check, so it ends even if the zoom has gone
    // by now.
    SoundManager::shareSoundManager()->getPlasterSound()->stop_25_houtai_effect();
    if (bodyZoom_) {
        if (right) {
            bodyZoom_->treatRightBreak(ill);
        } else {
            bodyZoom_->treatLeftBreak(ill);
        }
    }
    healSuccess();
}
