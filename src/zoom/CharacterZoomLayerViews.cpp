// Building the four kinds of zoom view, and their X-ray looks.
#include <algorithm>

#include "characters/PatientLayout.h"
#include "data/DiseaseId.h"
#include "engine/scene/Sprite.h"
#include "sound/SoundManager.h"
#include "tools/Tweezer.h"
#include "zoom/BodyZoom.h"
#include "zoom/CharacterZoomLayer.h"

namespace {

// The coloured sectors of the toilet sequence: size, first and last angle.
struct WipeSector {
    // width and height are the size of the plain rectangle, and from is the rotation it rests at
    // before its sweep.
    float width, height, from, to;
};
// The angles repeat those in the toilet sequence's kSectorStarts and kSectorAngles. Change them
// together, or a sector would rest at one angle when built and at another after resetStomatch.
constexpr WipeSector kWipeSectors[CharacterZoomLayer::kStomachSectors] = {
    {80, 500, 0, 15},    {105, 500, 15, 35},   {200, 500, 35, 95},
    {155, 500, 95, 165}, {175, 500, 165, 255}, {400, 530, 255, 345},
};

// How far the top edge of the mouth picture lies below the top of the screen.
constexpr float kMouthTopGap = 51.5f;
constexpr float kArmTopGap = 103;
constexpr float kArmBackgroundDrop = 69;

// With no source sprite, or one without a texture, the sprite keeps the picture it has.
void reinitWithTextureOf(engine::Sprite* sprite, engine::Sprite* from) {
    if (from != nullptr && from->getTexture() != nullptr) {
        sprite->initWithTexture(from->getTexture());
    }
}

}  // namespace

// --- Shared steps
// --------------------------------------------------------------------

// The arm and body pictures rest where their lower half is seen above the
// tool tray on a 480 x 800 screen. On a shorter screen they would sink
// behind the tray with the hand and the stomach, so they rest as high as
// there: their top goes further off the screen, and scrolling shows it.
float CharacterZoomLayer::shortScreenLift() const {
    // With a reference height of 800, a screen 720 high gives 80; a screen of 800 or more gives 0,
    // so pictures are never lowered.
    return std::max(0.0f, kReferenceHeight - winSize_.height);
}

// The common start of the four views. It must run before newBodyZoom, because it finishes the
// cures and clears the view that belong to the old part.
void CharacterZoomLayer::beginView(int part) {
    // Comes before clearView because it first finishes held cures of whatever view is open, and
    // those still work on the old bodyZoom_.
    resetTreatments(part);
    SoundManager::shareSoundManager()->getClickButtonSound()->play_28_button_02_effect();
    if (bodyZoom_) {
        clearView();  // another view is open: nothing of it may stay or run on
    }
    partBody_ = part;
}

void CharacterZoomLayer::newBodyZoom(engine::Sprite* part) {
    bodyZoom_ = BodyZoom::create(part);
}

const PatientLayout& CharacterZoomLayer::patientLayout() const {
    return PatientLayout::forPatient(static_cast<int>(characterNumber_));
}

// Picture set 3, for example, gives "chara3_eye1_2.png".
std::string CharacterZoomLayer::pupilPicture() const {
    return "chara" + std::to_string(patientLayout().pictureSet) + "_eye1_2.png";
}

// --- Eye view
// ----------------------------------------------------------------------

void CharacterZoomLayer::zoomEyeCharacter(engine::Sprite* eyePart, bool) {
    // This number has to equal ZoomPartEye, since the X-ray change and the treatments compare
    // partBody_ with the named values. The same goes for the 2 and the 5 in the mouth and body
    // views.
    beginView(1);
    newBodyZoom(eyePart);
    const float w = winSize_.width;
    const float h = winSize_.height;
    // The eye view has no background picture of its own: the sprite is cut to the size of the
    // screen and tinted white.
    background_->setTextureRect(engine::Rect(0, 0, w, h));
    background_->setColor(engine::Color3B{255, 255, 255});
    background_->setPosition(w / 2, 0);
    bodyZoom_->showEyeZoom(pupilPicture());
    eyeBgLeft_ = bodyZoom_->getLeftEyeBg();
    eyeBgRight_ = bodyZoom_->getRightEyeBg();
    monomorai_ = bodyZoom_->getMonomorai();
    // Hidden at first; they are shown below when both eyes are ill and there is no stye.
    eyeBgLeft_->setVisible(false);
    eyeBgRight_->setVisible(false);
    addChild(eyeBgLeft_.get(), 2);
    addChild(eyeBgRight_.get(), 2);
    eyeLeft_ = bodyZoom_->getLeftEye();
    eyeRight_ = bodyZoom_->getRightEye();
    bodyZoom_->setPosition(w / 2, h / 2);
    // Must come before the tests below: it sets the two ill flags and puts the right pupil where
    // the stye takes its x from.
    placePupils();
    if (bodyZoom_->getRandomIll() == DiseaseId::kStye) {
        monomorai_->setPosition(eyeRight_->getPositionX(), h / 2 + patientLayout().styeLift);
        addChild(monomorai_.get(), 2);
    } else if (isLeftEyeIll_ && isRightEyeIll_) {
        eyeBgLeft_->setVisible(true);
        eyeBgRight_->setVisible(true);
    }
    addChild(bodyZoom_.get(), 2);
}

// On a 480 x 800 screen with a pupil 40 high, a left entry of (150, 30) gives (150, 400 - 20 + 30)
// = (150, 410). A right entry of (160, 4) gives (480 - 160, 410 - 4) = (320, 406).
void CharacterZoomLayer::placePupils() {
    // The left pupil rests at (x, H/2 - e/2 + dy), the right one at (w - x', left.y - dy'),
    // e being the pupil's height.
    const engine::Point left = patientLayout().pupilLeft;
    const engine::Point right = patientLayout().pupilRight;
    const float e = eyeLeft_->getContentSize().height;
    const float h = winSize_.height;
    // The right pupil's height is derived from the left one's, so this home has to be worked out
    // first.
    eyeLeftHome_ = engine::Point(left.x, h / 2 - e / 2 + left.y);
    eyeRightHome_ = engine::Point(winSize_.width - right.x, eyeLeftHome_.y - right.y);
    eyeBgLeft_->setPosition(eyeLeftHome_);
    eyeBgRight_->setPosition(eyeRightHome_);
    isLeftEyeIll_ = bodyZoom_->getIsleftIll();
    isRightEyeIll_ = bodyZoom_->getIsRightIll();
    eyeLeft_->setPosition(eyeLeftHome_);
    eyeRight_->setPosition(eyeRightHome_);
    addChild(eyeLeft_.get(), 2);
    addChild(eyeRight_.get(), 2);
}

// Swaps the picture in the open eye view and does nothing when another view, or none, is open.
void CharacterZoomLayer::zoomEyeCharacterXRay(engine::Sprite* eyePart, bool) {
    if (bodyZoom_ && partBody_ == ZoomPartEye) {
        bodyZoom_->changeItemXRay(eyePart);
    }
}

// --- Mouth view
// ----------------------------------------------------------------------

void CharacterZoomLayer::zoomMouthCharacter(engine::Sprite* mouthPart,
                                            engine::Sprite* mouthBackground) {
    beginView(2);
    mouthGermKilled_ = {};
    const float h = winSize_.height;
    reinitWithTextureOf(background_.get(), mouthBackground);
    background_->setAnchorPoint(engine::Point(0.5f, 0));
    // With the anchor at the bottom middle, this puts the background's top edge at the top of the
    // screen: a picture 600 high on an 800 high screen starts at y 200.
    background_->setPosition(winSize_.width / 2, h - background_->getContentSize().height);
    newBodyZoom(mouthPart);
    // The number is held by the layer because each opening of the view makes a new BodyZoom, which
    // has to be told it again.
    bodyZoom_->setRandomMouth(randomMouth_);
    bodyZoom_->showMouthZoom(true);
    const float z = bodyZoom_->getContentSize().height;
    // For a picture 600 high on an 800 high screen this is 800 - 300 - 51.5 = 448.5, so the top
    // edge is at 748.5.
    bodyZoom_->setPosition(winSize_.width / 2, h - z + z / 2 - kMouthTopGap);
    addChild(bodyZoom_.get(), 2);
}

void CharacterZoomLayer::zoomMouthCharacterXRay(engine::Sprite* mouthPart,
                                                engine::Sprite* mouthBackground) {
    if (!bodyZoom_ || partBody_ != ZoomPartMouth) {
        return;
    }
    reinitWithTextureOf(background_.get(), mouthBackground);
    background_->setAnchorPoint(engine::Point(0.5f, 0));
    // Worked out again because the X-ray background may differ in height from the one it replaces.
    background_->setPosition(winSize_.width / 2,
                             getContentSize().height - background_->getContentSize().height);
    bodyZoom_->changeItemXRay(mouthPart);
}

// --- Arm view
// ------------------------------------------------------------------------

void CharacterZoomLayer::zoomHand(engine::Sprite* armPart, const std::string& backgroundFile,
                                  int zoomPart) {
    beginView(zoomPart);
    // The view opens at home; scrollIsDone derives the menu's top flag from this.
    isScrolled_ = false;
    isTweezerBusy_ = false;
    zoomTweezer_.reset();
    // The arrow points up because an arm opens on its lower half and its top is reached by
    // scrolling.
    showArrow(true, true);
    background_->initWithFile(backgroundFile);
    newBodyZoom(armPart);
    const bool rightOfScreen = zoomPart == ZoomPartRightArm;
    if (rightOfScreen) {
        bodyZoom_->setRandomNumberRight(randomRightArm_);
    } else {
        bodyZoom_->setRandomNumberleft(randomLeftArm_);
    }
    bodyZoom_->showHandIll(false, rightOfScreen);
    const float w = winSize_.width;
    const float h = winSize_.height;
    const float z = bodyZoom_->getContentSize().height;
    const float lift = shortScreenLift();
    // An arm 1000 high rests at 800 - 200 - 103 = 497 on an 800 high screen. On one 720 high it is
    // 720 - 200 - 103 + 80 = 497 too, so the hand keeps its height above the tray.
    zoomHome_ = engine::Point(w / 2, h - z / 5 - kArmTopGap + lift);
    backgroundHome_ = engine::Point(w / 2, h / 2 + z / 5 - kArmBackgroundDrop + lift);
    bodyZoom_->setPosition(zoomHome_);
    background_->setPosition(backgroundHome_);
    addChild(bodyZoom_.get(), 2);
}

// Changes the pictures and sets no position, home or scroll flag, so the scrolling state carries
// over to the X-ray look.
void CharacterZoomLayer::zoomHandXRay(engine::Sprite* armPart, const std::string& backgroundFile,
                                      int) {
    if (!bodyZoom_ || !isArmView()) {
        return;
    }
    background_->initWithFile(backgroundFile);
    bodyZoom_->changeHandXRay(armPart);
}

// --- Body view
// -----------------------------------------------------------------------

void CharacterZoomLayer::zoomBody(engine::Sprite* bodyPart, const std::string& backgroundFile) {
    beginView(5);
    isScrolled_ = false;
    gutGermKilled_ = lungGermKilled_ = stomachGermKilled_ = {};
    background_->initWithFile(backgroundFile);
    const float w = winSize_.width;
    const float h = winSize_.height;
    // The background rests with its centre at a third of its own height: one 900 high is placed at
    // y 300, so its lower part starts below the screen.
    backgroundHome_ = engine::Point(w / 2, background_->getContentSize().height / 3);
    background_->setPosition(backgroundHome_);
    newBodyZoom(bodyPart);
    bodyZoom_->changeBodyBg(background_.get());
    bodyZoom_->showBodyZoom(false, true);
    const float z = bodyZoom_->getContentSize().height;
    // A body 1000 high on an 800 high screen rests at 300, with its top edge at the top of the
    // screen. At 720 the lift of 80 keeps it at 300, and the top 80 are off the screen until
    // scrolled to.
    zoomHome_ = engine::Point(w / 2, h - z + z / 2 + shortScreenLift());
    bodyZoom_->setPosition(zoomHome_);
    addChild(bodyZoom_.get(), 2);
    showArrow(true, false);
    // Needs the new bodyZoom_, since the sectors become its children.
    buildStomachWipe();
}

// Builds the sectors hidden at their starting angles. As children of the part they move with it
// when the body scrolls.
void CharacterZoomLayer::buildStomachWipe() {
    for (size_t i = 0; i < stomachWipe_.size(); ++i) {
        const WipeSector& sector = kWipeSectors[i];
        engine::Sprite* wipe = engine::Sprite::create();
        wipe->setTextureRect(engine::Rect(0, 0, sector.width, sector.height));
        wipe->setColor(engine::Color3B{0, 204, 255});
        // The top left corner is the pivot, and the sectors share one position, so turning them
        // sweeps them round a common point like a fan.
        wipe->setAnchorPoint(engine::Point(0, 1));
        wipe->setPosition(230, 320);
        wipe->setRotation(sector.from);
        wipe->setVisible(false);
        bodyZoom_->addChild(wipe, 0);
        // The index is the order of the sweep: rotateStomatch picks the sector by its step, and
        // resetStomatch takes the resting angle by the same index.
        stomachWipe_[i] = wipe;
    }
}

void CharacterZoomLayer::zoomBodyXRay(engine::Sprite* bodyPart, const std::string& backgroundFile) {
    // The X-ray look is laid over an open body view; without one there is no part to change.
    if (!bodyZoom_ || partBody_ != ZoomPartBody) {
        return;
    }
    bodyZoom_->changeBodyXRay(bodyPart);
    background_->initWithFile(backgroundFile);
}
