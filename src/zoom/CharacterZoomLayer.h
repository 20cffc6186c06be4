#pragma once

#include <array>
#include <functional>
#include <map>
#include <string>

#include "clinic/ClinicCodes.h"
#include "data/Character.h"
#include "engine/core/Point.h"
#include "engine/core/Rect.h"
#include "engine/core/RefPtr.h"
#include "engine/core/Size.h"
#include "engine/scene/ColorLayer.h"

class AbstractItem;
struct PatientLayout;
class BodyZoom;
class ClinicRoomDelegate;
class ScrollMenuLayer;
class Tweezer;

namespace engine {
class Sprite;
}

// The full-screen layer on which one part of the patient is shown enlarged
// and treated: the eyes, the mouth, one arm or the body. The room keeps one
// for the whole visit and asks it to build the view of the part the player
// picks. The enlarged picture itself is a BodyZoom; this layer adds the
// background, the pupils, the scroll arrow and the scrolling between the two
// halves of a tall part, the eye gaze, the toilet sequence and the
// bookkeeping of every treatment in progress (CharacterZoomLayerTreatment.cpp).
//
// Its coordinates are window coordinates (placed at the origin). Sprites of
// the view are kept with a reference; clearView drops them all and stops
// every action and timer of the view, whatever was running.
class CharacterZoomLayer : public engine::ColorLayer {
  public:
    static constexpr float kScrollSeconds = 0.9f;
    static constexpr int kScrollMoveTag = 1;
    static constexpr float kGazeRadius = 15;
    static constexpr int kStomachSectors = 6;
    // The screen height the zoom pictures are laid out for.
    static constexpr float kReferenceHeight = 800;

    static CharacterZoomLayer* create();
    static CharacterZoomLayer* layer() { return create(); }
    using engine::ColorLayer::init;
    bool init() override;

    // --- Wiring
    // ------------------------------------------------------------------
    virtual Character getCharacterNumber() const { return characterNumber_; }
    virtual void setCharacterNumber(Character c) { characterNumber_ = c; }
    virtual ClinicRoomDelegate* getDelegate() const { return delegate_; }
    virtual void setDelegate(ClinicRoomDelegate* d) { delegate_ = d; }
    virtual ScrollMenuLayer* getMenu() const { return menu_; }
    virtual void setMenu(ScrollMenuLayer* m) { menu_ = m; }
    virtual int getPartBody() const { return partBody_; }
    virtual void setPartBody(int part) { partBody_ = part; }
    virtual bool getIsWc() const { return isWc_; }
    virtual void setIsWc(bool wc) { isWc_ = wc; }

    // An empty background at the top right; the view builders re-initialise it.
    void addBg();

    // --- Opening a view
    // -----------------------------------------------------------
    void zoomEyeCharacter(engine::Sprite* eyePart, bool unused);
    void zoomMouthCharacter(engine::Sprite* mouthPart, engine::Sprite* mouthBackground);
    void zoomHand(engine::Sprite* armPart, const std::string& backgroundFile, int zoomPart);
    void zoomBody(engine::Sprite* bodyPart, const std::string& backgroundFile);

    // --- X-ray look of the open view
    // ------------------------------------------------
    void zoomEyeCharacterXRay(engine::Sprite* eyePart, bool unused);
    void zoomMouthCharacterXRay(engine::Sprite* mouthPart, engine::Sprite* mouthBackground);
    void zoomHandXRay(engine::Sprite* armPart, const std::string& backgroundFile, int zoomPart);
    void zoomBodyXRay(engine::Sprite* bodyPart, const std::string& backgroundFile);

    // --- While a view is open
    // -------------------------------------------------------- A tool dragged
    // (dropped false) or released (true) on the view; true when it hit its
    // target. See CharacterZoomLayerTreatment.cpp.
    bool treatPart(int zoomPart, engine::Sprite* tool, bool dropped);
    // The pupils look at `p` (window coordinates) / look straight again.
    void moveEye(engine::Point p);
    void backEyeToDefault();
    // Scrolls a tall part (arm or body) between its two positions.
    void scrollScreen(bool down);
    void scrollIsDone();
    void showArrow(bool animate, bool top);
    // The toilet sequence of the body view.
    void setOverlayStomach();
    void setScale() { setOverlayStomach(); }
    void rotateStomatch();
    void resetStomatch();
    // Stops every treatment in progress and sends its tool back.
    void killAllActions();
    void menuBackToDefault();
    // Leaving the zoom: every action and timer of the view stops, every
    // sprite of it is removed and forgotten, the flags of the view are
    // cleared, and an empty background is put back (addBg).
    void clearView();
    // A cure in the view: the room runs the heal sequence.
    void healSuccess();

    // --- Read-outs for the room and tests
    // ---------------------------------------------
    engine::Sprite* getBackground() const { return background_.get(); }
    BodyZoom* getBodyZoom() const { return bodyZoom_.get(); }
    engine::Sprite* getArrow() const { return arrow_.get(); }
    const std::string& getArrowImage() const { return arrowImage_; }
    engine::Sprite* getEyeLeft() const { return eyeLeft_.get(); }
    engine::Sprite* getEyeRight() const { return eyeRight_.get(); }
    engine::Point getEyeLeftHome() const { return eyeLeftHome_; }
    engine::Point getEyeRightHome() const { return eyeRightHome_; }
    engine::Sprite* getEyeBgLeft() const { return eyeBgLeft_.get(); }
    engine::Sprite* getEyeBgRight() const { return eyeBgRight_.get(); }
    engine::Sprite* getMonomorai() const { return monomorai_.get(); }
    bool getIsLeftEyeIll() const { return isLeftEyeIll_; }
    bool getIsRightEyeIll() const { return isRightEyeIll_; }
    engine::Point getZoomHome() const { return zoomHome_; }
    engine::Point getBackgroundHome() const { return backgroundHome_; }
    bool getIsScrolling() const { return isScrolling_; }
    bool getIsScrolled() const { return isScrolled_; }
    engine::Sprite* getStomachWipe(int sector) const;
    int getStomachStep() const { return stomachStep_; }
    bool getBenpiPending() const { return benpiPending_; }
    int getRandomRightArm() const { return randomRightArm_; }
    int getRandomLeftArm() const { return randomLeftArm_; }
    int getRandomMouth() const { return randomMouth_; }

    // --- Treatments under way (CharacterZoomLayerTreatment.cpp)
    // ------------------------------ True while a cure of this view is on its
    // timer: the buttons must stay off until it has been handed to the room.
    bool isCureUnderWay() const;
    // Runs every cure still on its timer at once (the view is being left).
    void finishHeldCures();
    bool getLeftDropApplied() const { return leftDropApplied_; }
    bool getRightDropApplied() const { return rightDropApplied_; }
    bool getRightEyeTreating() const { return rightEyeTreating_; }
    int getBrushCount(int germ) const { return brushCount_.at(static_cast<size_t>(germ - 1)); }
    bool getBrushLock(int germ) const { return brushLock_.at(static_cast<size_t>(germ - 1)); }
    // Germ 1-3 of a group (BodyZoom::kGermsMouth, kGermsGut ...) is killed.
    bool isGermKilled(int group, int germ) const;
    bool getIsTogeGrabbed() const { return isTogeGrabbed_; }
    bool getIsSplinterHeld() const { return isSplinterHeld_; }
    bool getInsectDone() const { return insectDone_; }
    bool getIsTweezerBusy() const { return isTweezerBusy_; }
    Tweezer* getZoomTweezer() const { return zoomTweezer_.get(); }
    engine::Sprite* getCastUnder() const { return castUnder_.get(); }
    engine::Sprite* getCastOver() const { return castOver_.get(); }
    int getTweezerHandMode() const { return tweezerHandMode_; }

  private:
    using SpriteRef = engine::RefPtr<engine::Sprite>;
    using Trio = std::array<bool, 3>;

    // View building helpers (CharacterZoomLayerViews.cpp).
    void beginView(int part);
    void newBodyZoom(engine::Sprite* part);
    const PatientLayout& patientLayout() const;  // the row of the patient in view
    std::string pupilPicture() const;
    void placePupils();
    void buildStomachWipe();
    float shortScreenLift() const;
    void recordScrolledBody() const;
    // Scrolling helpers.
    bool isArmView() const;
    void scrollTo(engine::Point zoomTarget, engine::Point backgroundTarget);
    void setArrowPicture(const std::string& file);
    // Clearing helpers.
    void forgetView();
    void sendBack(AbstractItem* tool);

    // --- Treatments (CharacterZoomLayerTreatment.cpp and the files named
    // below). Each use answers whether the tool hit its target.
    using Use = bool (CharacterZoomLayer::*)(AbstractItem* tool, bool dropped);
    static Use useFor(int zoomPart, int toolCode, bool dropped);
    bool sendToolBack(AbstractItem* tool, bool dropped);
    void resetTreatments(int zoomPart);
    engine::Point toolPoint(const engine::Node* tool) const;
    static engine::Point worldOf(const engine::Node* node);
    engine::Point inZoom(engine::Point world) const;
    // A cure waiting for its timer: `cure` hands it to the room. Held cures
    // keep the buttons off; leaving the view runs them at once.
    enum class Cure { Eyes, Mouth, Body, Arm };
    void holdCure(Cure key, std::function<void()> cure);
    void cureAfter(Cure key, float seconds, std::function<void()> cure);
    void finishCure(Cure key);
    void disableButtons();
    void releaseMoveFlag();
    // Eyes (CharacterZoomLayerEyes.cpp).
    bool eyeDrops(AbstractItem* tool, bool dropped);
    bool dropsOnStye(AbstractItem* tool, float left, float right);
    bool dropsOnRedEyes(AbstractItem* tool, float left, float right);
    void dropAnimation(AbstractItem* tool);
    void treatRedEye();
    void treatRedLeftEye();
    void treatRedRightEye();
    void waitTreatEye();
    void treatMonomoraiEye();
    bool bandageOnEye(AbstractItem* tool, bool dropped);
    void doneBackBandage1();
    void waitRtunBackTweezer();
    // Mouth and body (CharacterZoomLayerGerms.cpp).
    bool brushTeeth(AbstractItem* tool, bool dropped);
    void brushGerm(int i);
    void setFirstBrushTeeth(int i);
    void killGermMouth1(engine::Sprite* germ, int i);
    bool sprayGerms(AbstractItem* tool, bool dropped);
    void killGerm1(engine::Sprite* germ, int group, AbstractItem* tool, int i);
    Trio* killedFlagsOf(int group);
    void randomSoundGerm();
    void showMouthHealLayer();
    void showBodyHealLayer();
    bool useToilet(AbstractItem* tool, bool dropped);
    // Arms (CharacterZoomLayerArms.cpp).
    bool isRightArmView() const { return partBody_ == ZoomPartRightArm; }
    void cureArmInjury(int ill);
    engine::Point injuryPoint() const;
    bool iceBag(AbstractItem* tool, bool dropped);
    void showHandHealLayerWithIce(int ill);
    void doneBackIceBag();
    bool insectSpray(AbstractItem* tool, bool dropped);
    void setVisibleInsectBite();
    void showHandHealInsectBiteLayer(int ill);
    bool bandageOnArm(AbstractItem* tool, bool dropped);
    engine::Rect bandageArea() const;
    void stickBandage(AbstractItem* tool, engine::Point at);
    void playBandageSound();
    void doneBackBandage();
    bool plaster(AbstractItem* tool, bool dropped);
    void animationTreatHand(bool right, int ill);
    void callTreatBreakHand(bool right, int ill);
    // Tweezers (CharacterZoomLayerTweezers.cpp).
    bool tweezers(AbstractItem* tool, bool dropped);
    void pullSplinter(AbstractItem* tool);
    void showHandHealLayer(int ill);
    void releaseSplinter(AbstractItem* tool);
    void pinch(AbstractItem* tool);
    void doneBackTweezer();
    void doneTweezerAnimation();

    ClinicRoomDelegate* delegate_ = nullptr;
    ScrollMenuLayer* menu_ = nullptr;
    Character characterNumber_ = static_cast<Character>(0);
    int partBody_ = 0;
    bool isWc_ = false;
    engine::Size winSize_;
    SpriteRef background_;
    engine::RefPtr<BodyZoom> bodyZoom_;
    engine::Point zoomHome_, backgroundHome_;
    bool isScrolling_ = false;
    bool isScrolled_ = false;
    SpriteRef arrow_;
    std::string arrowImage_;
    SpriteRef eyeLeft_, eyeRight_;
    engine::Point eyeLeftHome_, eyeRightHome_;
    SpriteRef eyeBgLeft_, eyeBgRight_, monomorai_;
    bool isLeftEyeIll_ = false;
    bool isRightEyeIll_ = false;
    // Treatment bookkeeping (CharacterZoomLayerTreatment.cpp).
    bool leftDropApplied_ = false;
    bool rightDropApplied_ = false;
    bool rightEyeTreating_ = false;
    std::array<SpriteRef, 3> mouthGerm_;
    std::array<int, 3> brushCount_{};
    Trio brushLock_{};
    Trio mouthGermKilled_{}, gutGermKilled_{}, lungGermKilled_{}, stomachGermKilled_{};
    std::array<SpriteRef, kStomachSectors> stomachWipe_;
    int stomachStep_ = 0;
    bool benpiPending_ = false;
    AbstractItem* bandageItem_ = nullptr;  // the menu's tools: owned by the pages
    AbstractItem* tweezerItem_ = nullptr;
    AbstractItem* iceBagItem_ = nullptr;
    SpriteRef castUnder_, castOver_;
    SpriteRef togeSprite_;
    // The menu's tweezers that gripped the splinter: sent back when it is out.
    engine::RefPtr<Tweezer> splinterTweezer_;
    engine::Point togeTarget_;
    bool isTogeGrabbed_ = false;
    bool isSplinterHeld_ = false;
    bool insectDone_ = false;
    engine::RefPtr<Tweezer> zoomTweezer_;
    bool isTweezerBusy_ = false;
    int tweezerHandMode_ = 0;
    int randomRightArm_ = 0;
    int randomLeftArm_ = 0;
    int randomMouth_ = 0;
    std::map<Cure, std::function<void()>> heldCures_;
};
