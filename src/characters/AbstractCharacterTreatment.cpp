// AbstractCharacter: reactions to the tools used on the whole patient (the
// medicine, the gauze, the plaster) and the hit tests it offers.

#include "app/GameLog.h"
#include "characters/AbstractCharacter.h"
#include "data/DataManager.h"
#include "engine/actions/CallFunc.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/FrameAnimation.h"
#include "engine/actions/Sequence.h"
#include "engine/platform/Log.h"
#include "engine/scene/Director.h"
#include "sound/CharacterSound.h"
#include "sound/PlasterSound.h"
#include "sound/SoundManager.h"

using engine::Point;
using engine::Rect;
using engine::Sprite;

namespace {

// In seconds. Both the cover animation and the delay used without a cover sprite take this long,
// so the end steps come at the same time either way.
constexpr float kWrapTime = 1.0f;

// The last frame here and in the list below is also the picture that finishGaude loads as the
// finished cover.
const std::vector<std::string> kFaceCoverFrames = {
    "dia_img_Treat11_3_1.png", "dia_img_Treat11_3_2.png", "dia_img_Treat11_3_3.png",
    "dia_img_Treat11_3_4.png", "dia_img_Treat11_3_5.png"};
const std::vector<std::string> kBodyCoverFrames = {
    "dia_img_Treat11_9_1.png", "dia_img_Treat11_9_2.png", "dia_img_Treat11_9_3.png",
    "dia_img_Treat11_9_4.png", "dia_img_Treat11_9_5.png"};

void setShown(Sprite* part, bool visible) {
    if (part != nullptr) {
        part->setVisible(visible);
    }
}

// Asks the shared manager on each call, so no pointer to the sound bank is kept here.
CharacterSound* voice() {
    return SoundManager::shareSoundManager()->getCharacterSound();
}

}  // namespace

// --- Medicine -----------------------------------------------------------------

bool AbstractCharacter::getDrug() {
    voice()->play_characterX_6_effect(selectedCharacter());
    // Sets the clear flags first; the result then chooses between the short reaction and the long
    // one that ends in a complaint.
    const bool cured = cureSceneOne(1);
    const bool xray = isXRayOn();
    if (cured) {
        if (xray) {
            // The last picture is the resting mouth of the current look, so nothing has to reset
            // the mouth after the two seconds.
            playFrames(
                mouseChar_.get(),
                {"chara%d_anime_mouse2_3.png", "chara%d_anime_mouse2_3.png", "chara%d_mouse3.png"},
                2.0f);
        } else {
            playFrames(
                mouseChar_.get(),
                {"chara%d_anime_mouse2_1.png", "chara%d_anime_mouse2_1.png", "chara%d_mouse1.png"},
                2.0f);
        }
        // Brings sceneList1_ up to date, so that later questions to it, such as the one in
        // setOpenMouth, are answered from the new state.
        refreshSceneList1();
        return true;
    }
    if (xray) {
        playFrames(
            mouseChar_.get(),
            {"chara%d_anime_mouse2_3.png", "chara%d_anime_mouse2_3.png",
             "chara%d_anime_mouse3_3.png", "chara%d_anime_mouse3_3.png", "chara%d_mouse3.png"},
            4.0f);
    } else {
        playFrames(
            mouseChar_.get(),
            {"chara%d_anime_mouse2_1.png", "chara%d_anime_mouse2_1.png",
             "chara%d_anime_mouse3_1.png", "chara%d_anime_mouse3_1.png", "chara%d_mouse1.png"},
            4.0f);
    }
    // Both reactions wait two seconds, half of the four-second mouth sequence, so the voice and
    // the flinch fall together in the middle of it. They are separate actions on the character and
    // run side by side.
    runAction(engine::Sequence::create(
        {engine::DelayTime::create(2.0f), engine::CallFunc::create([this] { soundWrongDrug(); })}));
    runAction(engine::Sequence::create(
        {engine::DelayTime::create(2.0f),
         engine::CallFunc::create([this] { setAnimationMoveDownFace(); })}));
    return false;
}

void AbstractCharacter::soundWrongDrug() {
    CharacterSound* bank = voice();
    // Lines still playing are cut off, so the complaint is not spoken over them.
    bank->stopAllLines();
    bank->play_characterX_5_effect(selectedCharacter());
}

// --- Gauze on the nose mark ---------------------------------------------------

bool AbstractCharacter::setAnimationHealSneezing() {
    const bool cured = cureSceneOne(18);
    auto hide = engine::CallFunc::create([this] { setVisibleSneezing(); });
    // Without the mark's sprite the character itself carries the action, so the end step still has
    // something to run on.
    engine::Node* actor =
        sneezingDisease_ ? static_cast<engine::Node*>(sneezingDisease_.get()) : this;
    if (cured && sneezingDisease_) {
        if (isXRayOn()) {
            sneezingDisease_->setVisible(true);  // the X-ray look had hidden it
        }
        // The single picture stays for two seconds before the mark is hidden. The other branch
        // waits equally long without changing the picture, and the hide step runs there too,
        // whether or not something was cured.
        actor->runAction(engine::Sequence::create(
            {engine::FrameAnimation::create({"dia_img_Treat8_3_1.png"}, 2.0f), hide}));
    } else {
        actor->runAction(engine::Sequence::create({engine::DelayTime::create(2.0f), hide}));
    }
    if (cured) {
        refreshSceneList1();
    }
    return cured;
}

// --- Plaster wrap -------------------------------------------------------------

void AbstractCharacter::setAnimationCoverBody(int step) {
    // Stored for finishGaude and checkEndGaude, which run when the wrap ends. Step 1 wraps the
    // face, 2 the face and body, 3 the body; any other value is only stored.
    gauzeStep_ = step;
    if (step == 1) {
        setShown(overlayFaceChar_.get(), true);
        hairForCover();
        setShown(faceChar_.get(), true);
        setShown(hairChar_.get(), true);
        // The flags are set for the duration of the wrap and cleared by the end step that hides
        // the covered parts.
        gauFull_ = gauFace_ = true;
        SoundManager::shareSoundManager()->getPlasterSound()->play_25_houtai_effect();
        wrapWith(overlayFaceChar_.get(), "dia_img_Treat11_3_1.png", kFaceCoverFrames, [this] {
            finishGaude();
            checkEndGaude();
            hideHair();
        });
    } else if (step == 2) {
        setShown(overlayFaceChar_.get(), true);
        setShown(overlayBodyChar_.get(), true);
        hairForCover();
        setShown(hairChar_.get(), true);
        setShown(faceChar_.get(), true);
        setShown(bodyChar_.get(), true);
        gauFull_ = gauFace_ = gauBody_ = true;
        SoundManager::shareSoundManager()->getPlasterSound()->play_25_houtai_effect();
        // The face cover ends with its own callback, because hideAllGauze does not touch the hair.
        // The shared end steps hang on the body cover alone, so they run once for the two wraps.
        wrapWith(overlayFaceChar_.get(), "dia_img_Treat11_3_1.png", kFaceCoverFrames,
                 [this] { hideHair(); });
        wrapWith(overlayBodyChar_.get(), "dia_img_Treat11_9_1.png", kBodyCoverFrames, [this] {
            finishGaude();
            checkEndGaude();
            hideAllGauze();
        });
    } else if (step == 3) {
        setShown(overlayBodyChar_.get(), true);
        setShown(bodyChar_.get(), true);
        gauBody_ = gauFull_ = true;
        SoundManager::shareSoundManager()->getPlasterSound()->play_25_houtai_effect();
        wrapWith(overlayBodyChar_.get(), "dia_img_Treat11_9_1.png", kBodyCoverFrames, [this] {
            finishGaude();
            checkEndGaude();
            hideBody();
        });
    }
}

// Chooses by the look alone and does not ask about the cover, unlike hairForXray.
void AbstractCharacter::hairForCover() {
    reloadPart(hairChar_.get(), isXRayOn() ? "chara%d_hair1_2.png" : "chara%d_hair1_1.png");
}

// Shows the cover's first frame, plays its frames over the wrap time and
// then runs `done`. Without the cover picture the end steps still run.
void AbstractCharacter::wrapWith(Sprite* cover, const char* firstFrame,
                                 const std::vector<std::string>& frames,
                                 std::function<void()> done) {
    // Both paths below use this same action, and only one of them is taken, so `done` is scheduled
    // once per call.
    auto end = engine::CallFunc::create(std::move(done));
    if (cover == nullptr) {
        runAction(engine::Sequence::create({engine::DelayTime::create(kWrapTime), end}));
        return;
    }
    // Loaded before the animation starts, so a cover used earlier does not show its finished
    // picture for a moment.
    cover->initWithFile(firstFrame);
    cover->setVisible(true);
    cover->runAction(
        engine::Sequence::create({engine::FrameAnimation::create(frames, kWrapTime), end}));
}

// Loads the finished picture for the covers that belong to the step: 1 and 4 only the face, 3 only
// the body, 0 and 2 both, any other value none. The step is read when the wrap ends, not when it
// began.
void AbstractCharacter::finishGaude() {
    const bool face = gauzeStep_ == 2 || gauzeStep_ == 0 || gauzeStep_ == 1 || gauzeStep_ == 4;
    const bool body = gauzeStep_ == 2 || gauzeStep_ == 0 || gauzeStep_ == 3;
    if (face && overlayFaceChar_) {
        overlayFaceChar_->initWithFile("dia_img_Treat11_3_5.png");
    }
    if (body && overlayBodyChar_) {
        overlayBodyChar_->initWithFile("dia_img_Treat11_9_5.png");
    }
}

void AbstractCharacter::checkEndGaude() {
    engine::logDebug(kGameLogTag, "Finish");
    // Steps 1 to 3 pass without effect; only step 0 stops what is running on the body cover.
    if (gauzeStep_ == 0 && overlayBodyChar_) {
        overlayBodyChar_->stopAllActions();
    }
}

void AbstractCharacter::hideHair() {
    // The plain stand-in hair that sits under the face cover, for every patient.
    if (hairChar_) {
        hairChar_->initWithFile("chara7_hair1_1.png");
    }
    setShown(faceChar_.get(), false);
    gauFace_ = false;
    gauFull_ = false;
}

void AbstractCharacter::hideBody() {
    setShown(bodyChar_.get(), false);
    gauBody_ = false;
    gauFull_ = false;
}

// The covers stay visible; what is hidden are the body and face beneath them. The hair is left to
// hideHair.
void AbstractCharacter::hideAllGauze() {
    setShown(bodyChar_.get(), false);
    setShown(faceChar_.get(), false);
    gauFull_ = gauFace_ = gauBody_ = false;
}

// Takes the wrap off: flags cleared, covers hidden, the parts beneath shown. The hair is reloaded
// because hideHair replaced its picture, and making it visible would not bring the old one back.
void AbstractCharacter::setVisibleOverlay() {
    gauBody_ = gauFace_ = gauFull_ = false;
    setShown(overlayFaceChar_.get(), false);
    setShown(overlayBodyChar_.get(), false);
    setShown(faceChar_.get(), true);
    setShown(bodyChar_.get(), true);
    hairForCover();
}

// Hides only the covers and does not show the parts beneath, unlike setVisibleOverlay. It does
// nothing while getIsGauge() returns true.
void AbstractCharacter::setVisibleOverlayFaceAndBody() {
    if (getIsGauge()) {
        return;
    }
    setShown(overlayFaceChar_.get(), false);
    setShown(overlayBodyChar_.get(), false);
}

// --- Hit tests ----------------------------------------------------------------

bool AbstractCharacter::isEyeAreaChar(Sprite* tool, Point /*point*/, int /*y*/) {
    if (tool == nullptr || !eyeBgChar_) {
        return false;
    }
    const engine::Size win = engine::Director::instance().getWinSize();
    // Both sizes are divisors below.
    if (win.width <= 0 || win.height <= 0) {
        return false;
    }
    const float fh = faceChar_ ? faceChar_->getContentSize().height : 0;
    const float bh = bodyChar_ ? bodyChar_->getContentSize().height : 0;
    const Point at = tool->getPosition();
    // Scales the tool's place from the window to the character's own measure, in which the eye
    // background is placed. With a character 400 wide in a window of 800, x = 200 becomes 100.
    // With a face 400 high and a body 300 high the height used is 450 - 25 + 300 = 725, so in a
    // window of 1450 y = 1000 becomes 500.
    const Point mapped(at.x * (getContentSize().width / win.width),
                       at.y * ((9 * fh / 8 - 25 + bh) / win.height));
    return eyeBgChar_->boundingBox().containsPoint(mapped);
}

bool AbstractCharacter::isMatchAreaChar(Sprite* s, Point p, int dx, int dy) {
    if (s == nullptr) {
        return false;
    }
    const engine::Size size = s->getContentSize();
    // The rectangle starts at the sprite's position plus the offsets and leaves out the top 60
    // units. A sprite of 80 by 160 at (100, 200) with offsets -40 and -80 covers x from 60 to 140
    // and y from 120 to 220.
    return Rect(s->getPositionX() + dx, s->getPositionY() + dy, size.width, size.height - 60)
        .containsPoint(p);
}

bool AbstractCharacter::isMatchAreaNose(Sprite* s, Point p, int dx, int /*dy*/) {
    if (s == nullptr) {
        return false;
    }
    const engine::Size size = s->getContentSize();
    // The vertical offset is fixed at 190 downwards and the argument for it is ignored; the full
    // height counts.
    return Rect(s->getPositionX() + dx, s->getPositionY() - 190, size.width, size.height)
        .containsPoint(p);
}

bool AbstractCharacter::isMatchAreaSwollenHead(Sprite* s, Point p, int dx, int dy) {
    if (s == nullptr) {
        return false;
    }
    const engine::Size size = s->getContentSize();
    // Uses both offsets and the full height, unlike the two tests above.
    return Rect(s->getPositionX() + dx, s->getPositionY() + dy, size.width, size.height)
        .containsPoint(p);
}

// Returns the number of the first area that holds the point, 1 to 4, or 0 for none. The areas
// overlap, so their order matters: with a character 600 high and a face of 200 by 200 centred at
// (150, 400), the point (150, 350) lies in the first two and gives 1.
int AbstractCharacter::isBangadeAreaChar(Sprite* /*s*/, Point p, int /*unused*/) {
    const engine::Size size = getContentSize();
    const float w = size.width;
    const float h = size.height;
    const float x = getPositionX();
    // The zero values used without a face only fill the first two areas, which are then not
    // tested.
    const Point face = faceChar_ ? faceChar_->getPosition() : Point{};
    const engine::Size fs = faceChar_ ? faceChar_->getContentSize() : engine::Size{};
    const Rect areas[] = {
        Rect(face.x - fs.width / 2, face.y - fs.height / 2, fs.width, 4 * fs.height / 5),
        Rect(face.x - fs.width / 2, h / 3, fs.width, h / 3),
        Rect(x - w / 2, 0, w, h / 3),
        Rect(x - w / 2, 2 * h / 3, w, h / 3),
    };
    // Without a face only the body's own bands can be hit.
    for (int i = faceChar_ ? 0 : 2; i < 4; ++i) {
        if (areas[i].containsPoint(p)) {
            return i + 1;
        }
    }
    return 0;
}
