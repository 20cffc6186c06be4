#pragma once

#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

#include "characters/PatientLayout.h"
#include "data/ConditionData.h"
#include "engine/core/Array.h"
#include "engine/core/Point.h"
#include "engine/core/Rect.h"
#include "engine/core/RefPtr.h"
#include "engine/scene/Sprite.h"

class ClinicRoomDelegate;
class ConditionDataManager;
class MedicalNoteData;

// The patient on the examination room floor: an invisible sprite whose
// children are the picture parts (body, face, mouth, eyes, eyelids, eyebrows,
// hair), the hidden symptom pictures and the covers used while treating.
// The seven patients are subclasses that only change numbers: the picture
// set and where each part sits.
//
// A part whose picture is missing is left out (its accessor returns null,
// its children and its remembered point are left out with it); every
// operation copes with that.
class AbstractCharacter : public engine::Sprite {
  public:
    using ConditionList = engine::Array<ConditionData>;
    // The heart's beat in the X-ray look (an action on the heart picture).
    static constexpr int kHeartbeatTag = 0x4842;

    ~AbstractCharacter() override;

    // --- Parts and carried properties --------------------------------------
    virtual engine::Sprite* getBodyChar() const { return bodyChar_.get(); }
    virtual void setBodyChar(engine::Sprite* v) { bodyChar_ = v; }
    virtual engine::Sprite* getMouseChar() const { return mouseChar_.get(); }
    virtual void setMouseChar(engine::Sprite* v) { mouseChar_ = v; }
    virtual engine::Sprite* getEyeBgChar() const { return eyeBgChar_.get(); }
    virtual void setEyeBgChar(engine::Sprite* v) { eyeBgChar_ = v; }
    virtual engine::Sprite* getEyeLeftChar() const { return eyeLeftChar_.get(); }
    virtual void setEyeLeftChar(engine::Sprite* v) { eyeLeftChar_ = v; }
    virtual engine::Sprite* getEyeRightChar() const { return eyeRightChar_.get(); }
    virtual void setEyeRightChar(engine::Sprite* v) { eyeRightChar_ = v; }
    virtual engine::Sprite* getFaceChar() const { return faceChar_.get(); }
    virtual void setFaceChar(engine::Sprite* v) { faceChar_ = v; }
    virtual engine::Sprite* getFaceCharSwollen() const { return faceCharSwollen_.get(); }
    virtual void setFaceCharSwollen(engine::Sprite* v) { faceCharSwollen_ = v; }
    virtual engine::Sprite* getHairChar() const { return hairChar_.get(); }
    virtual void setHairChar(engine::Sprite* v) { hairChar_ = v; }
    virtual engine::Sprite* getLongHairChar() const { return longHairChar_.get(); }
    virtual void setLongHairChar(engine::Sprite* v) { longHairChar_ = v; }
    virtual engine::Sprite* getEyeBrowLeftChar() const { return eyeBrowLeftChar_.get(); }
    virtual void setEyeBrowLeftChar(engine::Sprite* v) { eyeBrowLeftChar_ = v; }
    virtual engine::Sprite* getEyeBrowRightChar() const { return eyeBrowRightChar_.get(); }
    virtual void setEyeBrowRightChar(engine::Sprite* v) { eyeBrowRightChar_ = v; }
    virtual engine::Sprite* getEyeBgBoundChar() const { return eyeBgBoundChar_.get(); }
    virtual void setEyeBgBoundChar(engine::Sprite* v) { eyeBgBoundChar_ = v; }
    // Stored zoom sprites; initialisation leaves them empty. The non-const
    // overloads further down build new zoom pictures instead.
    virtual engine::Sprite* getEyeZoomChar() const { return eyeZoomChar_.get(); }
    virtual void setEyeZoomChar(engine::Sprite* v) { eyeZoomChar_ = v; }
    virtual engine::Sprite* getLeftArmZoomChar() const { return leftArmZoomChar_.get(); }
    virtual void setLeftArmZoomChar(engine::Sprite* v) { leftArmZoomChar_ = v; }
    virtual engine::Sprite* getRightArmZoomChar() const { return rightArmZoomChar_.get(); }
    virtual void setRightArmZoomChar(engine::Sprite* v) { rightArmZoomChar_ = v; }
    virtual engine::Sprite* getDiaZoomChar() const { return diaZoomChar_.get(); }
    virtual void setDiaZoomChar(engine::Sprite* v) { diaZoomChar_ = v; }
    virtual engine::Sprite* getMouseZoomChar() const { return mouseZoomChar_.get(); }
    virtual void setMouseZoomChar(engine::Sprite* v) { mouseZoomChar_ = v; }
    virtual engine::Sprite* getHeartChar() const { return heartChar_.get(); }
    virtual void setHeartChar(engine::Sprite* v) { heartChar_ = v; }
    virtual engine::Sprite* getSneezingDisease() const { return sneezingDisease_.get(); }
    virtual void setSneezingDisease(engine::Sprite* v) { sneezingDisease_ = v; }
    virtual engine::Sprite* getSwollenDisease() const { return swollenDisease_.get(); }
    virtual void setSwollenDisease(engine::Sprite* v) { swollenDisease_ = v; }
    virtual engine::Sprite* getSwollenDiseaseVisible() const {
        return swollenDiseaseVisible_.get();
    }
    virtual void setSwollenDiseaseVisible(engine::Sprite* v) { swollenDiseaseVisible_ = v; }
    virtual engine::Sprite* getRash1Disease() const { return rash1Disease_.get(); }
    virtual void setRash1Disease(engine::Sprite* v) { rash1Disease_ = v; }
    virtual engine::Sprite* getRash2Disease() const { return rash2Disease_.get(); }
    virtual void setRash2Disease(engine::Sprite* v) { rash2Disease_ = v; }
    virtual engine::Sprite* getRash3Disease() const { return rash3Disease_.get(); }
    virtual void setRash3Disease(engine::Sprite* v) { rash3Disease_ = v; }
    virtual engine::Sprite* getRash1Treat() const { return rash1Treat_.get(); }
    virtual void setRash1Treat(engine::Sprite* v) { rash1Treat_ = v; }
    virtual engine::Sprite* getRash2Treat() const { return rash2Treat_.get(); }
    virtual void setRash2Treat(engine::Sprite* v) { rash2Treat_ = v; }
    virtual engine::Sprite* getRash3Treat() const { return rash3Treat_.get(); }
    virtual void setRash3Treat(engine::Sprite* v) { rash3Treat_ = v; }
    virtual engine::Sprite* getBloodEyeLeftDisease() const { return bloodEyeLeftDisease_.get(); }
    virtual void setBloodEyeLeftDisease(engine::Sprite* v) { bloodEyeLeftDisease_ = v; }
    virtual engine::Sprite* getBloodEyeRightDisease() const { return bloodEyeRightDisease_.get(); }
    virtual void setBloodEyeRightDisease(engine::Sprite* v) { bloodEyeRightDisease_ = v; }
    virtual engine::Sprite* getSoreEyeLeftDisease() const { return soreEyeLeftDisease_.get(); }
    virtual void setSoreEyeLeftDisease(engine::Sprite* v) { soreEyeLeftDisease_ = v; }
    virtual engine::Sprite* getSoreEyeRightDisease() const { return soreEyeRightDisease_.get(); }
    virtual void setSoreEyeRightDisease(engine::Sprite* v) { soreEyeRightDisease_ = v; }
    virtual bool getIsCured() const { return isCured_; }
    virtual void setIsCured(bool v) { isCured_ = v; }
    virtual int getHeartRate() const { return heartRate_; }
    virtual void setHeartRate(int v) { heartRate_ = v; }
    virtual int getTemperature() const { return temperature_; }
    virtual void setTemperature(int v) { temperature_ = v; }
    virtual bool getIsSleep() const { return isSleep_; }
    virtual void setIsSleep(bool v) { isSleep_ = v; }
    virtual bool getIsWater() const { return isWater_; }
    virtual void setIsWater(bool v) { isWater_ = v; }
    virtual bool getIsVegetables() const { return isVegetables_; }
    virtual void setIsVegetables(bool v) { isVegetables_ = v; }
    virtual bool getIsHandWash() const { return isHandWash_; }
    virtual void setIsHandWash(bool v) { isHandWash_ = v; }
    virtual bool getIsGargle() const { return isGargle_; }
    virtual void setIsGargle(bool v) { isGargle_ = v; }
    virtual bool getIsBrushing() const { return isBrushing_; }
    virtual void setIsBrushing(bool v) { isBrushing_ = v; }
    virtual const ConditionList& getConditionArray() const { return conditionArray_; }
    virtual void setConditionArray(const ConditionList& v) { conditionArray_ = v; }
    virtual int getAdviceImage() const { return adviceImage_; }
    virtual void setAdviceImage(int v) { adviceImage_ = v; }
    virtual int getAdviceString() const { return adviceString_; }
    virtual void setAdviceString(int v) { adviceString_ = v; }
    // Eye hit rectangles kept for the zoom view; not owned.
    virtual engine::Rect* getEyeCharBound() const { return eyeCharBound_; }
    virtual void setEyeCharBound(engine::Rect* v) { eyeCharBound_ = v; }
    virtual engine::Rect* getEyeZoomCharBound() const { return eyeZoomCharBound_; }
    virtual void setEyeZoomCharBound(engine::Rect* v) { eyeZoomCharBound_ = v; }
    virtual engine::Point getBaseLeftEyePos() const { return baseLeftEyePos_; }
    virtual void setBaseLeftEyePos(engine::Point v) { baseLeftEyePos_ = v; }
    virtual engine::Point getBaseRightEyePos() const { return baseRightEyePos_; }
    virtual void setBaseRightEyePos(engine::Point v) { baseRightEyePos_ = v; }
    // The last pinch skin pictures handed out; see the non-const overloads.
    virtual engine::Sprite* getHandTweezer() const { return handTweezer_.get(); }
    virtual void setHandTweezer(engine::Sprite* v) { handTweezer_ = v; }
    virtual engine::Sprite* getHandTweezer1() const { return handTweezer1_.get(); }
    virtual void setHandTweezer1(engine::Sprite* v) { handTweezer1_ = v; }
    // The room; not owned.
    virtual ClinicRoomDelegate* getDelegate() const { return delegate_; }
    virtual void setDelegate(ClinicRoomDelegate* v) { delegate_ = v; }
    // While set, setVisibleOverlayFaceAndBody leaves the covers up.
    virtual bool getIsGauge() const { return isGauge_; }
    virtual void setIsGauge(bool v) { isGauge_ = v; }
    virtual engine::Sprite* getBrokenLeftHand() const { return brokenLeftHand_.get(); }
    virtual void setBrokenLeftHand(engine::Sprite* v) { brokenLeftHand_ = v; }
    virtual engine::Sprite* getBrokenRightHand() const { return brokenRightHand_.get(); }
    virtual void setBrokenRightHand(engine::Sprite* v) { brokenRightHand_ = v; }
    virtual bool getIsStopAllAction() const { return isStopAllAction_; }
    virtual void setIsStopAllAction(bool v) { isStopAllAction_ = v; }
    virtual bool getIsCharacterAnimated() const { return isCharacterAnimated_; }
    virtual void setIsCharacterAnimated(bool v) { isCharacterAnimated_ = v; }
    // True only while a face, body or any plaster wrap is playing.
    virtual bool getGauFace() const { return gauFace_; }
    virtual void setGauFace(bool v) { gauFace_ = v; }
    virtual bool getGauBody() const { return gauBody_; }
    virtual void setGauBody(bool v) { gauBody_ = v; }
    virtual bool getGauFull() const { return gauFull_; }
    virtual void setGauFull(bool v) { gauFull_ = v; }

    // --- Build and layout ---------------------------------------------------
    // The picture set whose pictures this patient wears.
    virtual int characterNumber();
    // Where this patient's parts sit (the row of its picture set).
    const PatientLayout& layout() { return PatientLayout::forPictureSet(characterNumber()); }
    // `format` with its "%d" replaced by characterNumber(); unchanged without one.
    virtual std::string characterImageName(const char* format);
    virtual void setupData();
    virtual void initBody();
    virtual engine::Point getBodyPosition();
    virtual engine::Point getOverlayBodyPosition();
    virtual void initMouse();
    virtual engine::Point getMousePosition();
    virtual void initEye();
    virtual engine::Rect getEyeBackgroundTextureRect();
    virtual engine::Point getEyeBackgroundPosition();
    virtual engine::Point getEyeBackgroundBoundPosition();
    virtual engine::Rect getCloseEyeTextureRect();
    virtual engine::Point getCloseEyeLeftPosition();
    virtual engine::Point getCloseEyeRightPosition();
    virtual engine::Point getEyeLeftPosition();
    virtual engine::Point getEyeRightPosition();
    virtual engine::Point getEyeBrowLeftPosition();
    virtual engine::Point getEyeBrowRightPosition();
    virtual void initFace();
    virtual engine::Point getFacePosition();
    virtual engine::Point getOverlayFacePosition();
    virtual void initHair();
    virtual engine::Point getHairPosition();
    virtual engine::Point getLongHairPosition();
    virtual bool displayLongHair();
    virtual void initHandTweezer();
    virtual void initHandTweezer1();
    virtual void initDisease();
    virtual void initSneezingDisease();
    virtual engine::Point getSneezingPosition();
    virtual void initSwollenDisease();
    virtual std::string getSwollenImageName();
    virtual engine::Point getSwollenPosition();
    virtual void initBloodEyeDisease();
    virtual engine::Point getBloodEyeLeftPosition();
    virtual engine::Point getBloodEyeRightPosition();
    virtual engine::Point getSoreEyeRightPosition();
    virtual std::string getSoreEyeImageName();
    virtual void initSoreEyeDisease();
    virtual void initRashDisease();
    virtual engine::Point getRash1Position();
    virtual engine::Point getRash2Position();
    virtual engine::Point getRash3Position();

    // --- Reactions, zoom pictures, remembered points -------------------------
    virtual void setAnimationAntiseptic();
    // Each builds a new autoreleased zoom picture for the current X-ray mode;
    // none is stored.
    virtual engine::Sprite* createMouseZoomChar();
    virtual engine::Sprite* createEyeZoomChar();
    virtual engine::Sprite* createLeftArmZoomChar();
    virtual engine::Sprite* createRightArmZoomChar();
    virtual engine::Sprite* createDiaZoomChar();
    virtual engine::Sprite* createMouseZoomCharBg();
    // The plaster wrap: 1 face, 2 face and body, 3 body; other steps are only stored.
    virtual void setAnimationCoverBody(int step);
    virtual bool isEyeAreaChar(engine::Sprite* tool, engine::Point point, int y);
    virtual bool isMatchAreaChar(engine::Sprite* s, engine::Point p, int dx, int dy);
    virtual bool isMatchAreaNose(engine::Sprite* s, engine::Point p, int dx, int dy);
    virtual int isBangadeAreaChar(engine::Sprite* s, engine::Point p, int unused);
    virtual void healCharacter();
    virtual void backToDefault();
    virtual void hideHead();
    virtual void hideBody();
    virtual void hideAll();
    virtual void showAll();
    virtual void checkEndGaude();
    virtual void finishGaude();
    virtual engine::Point getFacePoint();
    virtual engine::Point getPointEyeLeft();
    virtual engine::Point getPointEyeRight();
    virtual engine::Point getPointEyebrowLeft();
    virtual engine::Point getPointEyebrowRight();
    virtual engine::Point getPointHair();
    virtual engine::Point getPointMouth();
    virtual engine::Point getPointBloodEyeLeft();
    virtual engine::Point getPointBloodEyeRight();
    virtual engine::Point getPointSoreEyeRight();
    virtual engine::Point getSwollenDiseaseVisiblePosition();
    virtual void showXray();
    virtual void hideXray();
    virtual void showHeartXray();
    virtual void initHeart();
    // Builds, stores (retained) and returns a new pinch skin picture.
    virtual engine::Sprite* createHandTweezer();
    virtual engine::Sprite* createHandTweezer1();
    virtual void initBrokenHand();
    virtual void hideHair();

    // --- Symptoms --------------------------------------------------------------
    // Re-applies the symptoms from fresh condition lists; the argument is ignored.
    void visibleDisease(bool unused = false);
    // The normal face again after the feverish cold (not in the X-ray view).
    void setChangeFaceDisease();
    // The ice bag on the head: cure the feverish cold / the bump. True if
    // there was one.
    bool fadeInColdHead();
    bool fadeInSwollenHead();
    void clearRashDisease();
    // Cream mark on rash spot `index`: 0, 1, anything else for the third.
    void showRashTreat(int index);
    void setVisibleSwollen();
    void setVisibleSneezing();

    // --- Animation -------------------------------------------------------------
    void startAnimation();
    void setStopAnimation();
    void setPlayAnimation();
    // One idle move in a randomly chosen style.
    void setAnimationWithStyle();
    // One idle move in the given style (0-9); other values do nothing.
    void runIdleMove(int style);
    void backToNormarl();
    void setAnimationMoveDownFace();
    void setMoveEyesAround(engine::Point target);
    void setOpenMouth(bool open);
    void setMoveUpEyeBrown();
    void setVisibleBody();

    // --- Treatment -------------------------------------------------------------
    // The medicine; true if it cured a cold.
    bool getDrug();
    void soundWrongDrug();
    // The gauze on the nose mark; true if it cured a nosebleed.
    bool setAnimationHealSneezing();
    void hideAllGauze();
    // Unwrap: both covers away, face and body back.
    void setVisibleOverlay();
    void setVisibleOverlayFaceAndBody();
    bool isMatchAreaSwollenHead(engine::Sprite* s, engine::Point p, int dx, int dy);

    // --- Read-outs for the room, the zoom views and tests ----------------------
    int getFaceState() const { return faceState_; }
    int getGauzeStep() const { return gauzeStep_; }
    engine::Point getEyeLeftOrigin() const { return eyeLeftOrigin_; }
    engine::Point getEyeRightOrigin() const { return eyeRightOrigin_; }
    engine::Point getPointLongHair() const { return pointLongHair_; }
    engine::Sprite* getOverlayFaceChar() const { return overlayFaceChar_.get(); }
    engine::Sprite* getOverlayBodyChar() const { return overlayBodyChar_.get(); }
    engine::Sprite* getCloseEyeLeftChar() const { return closeEyeLeftChar_.get(); }
    engine::Sprite* getCloseEyeRightChar() const { return closeEyeRightChar_.get(); }

    bool init() override;
    std::string typeName() const override;

  protected:
    AbstractCharacter();

    // Layout formulas shared by every patient; the subclasses pass their
    // constants. F is the face's current position, Fw/Fh its picture size.
    engine::Point facePositionWith(float a);
    engine::Point hairPositionWith(float b);
    engine::Point longHairPositionWith(float c);
    engine::Point mousePositionWith(float d, float e);
    engine::Point eyeLeftPositionWith(float f, float g);
    engine::Point eyeRightPositionWith(float h, float i);
    engine::Point eyeBrowLeftPositionWith(float j, float k);
    engine::Point eyeBrowRightPositionWith(float l, float m);
    engine::Point eyeBackgroundPositionWith(float n);
    engine::Rect eyeBackgroundTextureRectWith(float o);
    engine::Point closeEyeLeftPositionWith(float p);
    engine::Point closeEyeRightPositionWith(float p, float q);
    void initHeartWith(float r);
    // The bump, then a swollen face over the face, then the ice-bag mark:
    // the build of the two patients whose whole face swells.
    void initSwollenDiseaseWithSwollenFace();

  private:
    // Build helpers.
    engine::Sprite* addPart(engine::RefPtr<engine::Sprite>& member, const std::string& file,
                            engine::Node* parent, int z, bool visible);
    engine::Sprite* addBlankPart(engine::RefPtr<engine::Sprite>& member, const engine::Rect& rect,
                                 bool visible);
    void initEyeBalls();
    void initEyeBrows();
    void placePart(engine::Sprite* part, engine::Point position);
    void initBump();
    void initIceBagMark(engine::Node* parent);
    void chooseSwollenFacePicture();
    void initRashSpot(engine::RefPtr<engine::Sprite>& spot, engine::RefPtr<engine::Sprite>& cream,
                      engine::Point position);

    // Picture helpers: reload a part in place from a "%d" format.
    void reloadPart(engine::Sprite* part, const char* format);
    void reloadEyelids(const char* format);
    std::vector<std::string> framesOf(std::initializer_list<const char*> formats);
    void playFrames(engine::Sprite* part, std::initializer_list<const char*> formats,
                    float duration);

    // Symptom helpers.
    void showSymptomsAtSetUp();
    void applySceneOneAtSetUp(int diseaseId);
    void applySceneOneOnRefresh(int diseaseId);
    void applyEyeDiseases(bool changeEyelids);
    bool applyBodyFace();
    void showBrokenArmMarksForXray();
    void hideFaceSymptoms();
    void setRashVisible(bool visible);
    void refreshSceneList1();
    ConditionList sceneList(int sceneId) const;
    bool hasSceneOneDisease(int diseaseId) const;
    bool cureSceneOne(int diseaseId);
    static bool hasDisease(const ConditionList& list, std::initializer_list<int> ids);
    bool hasSwollenFaceSet();
    void hairForXray(const char* format);
    // The one X-ray flag is the store's (DataManager::getIsXRay).
    static bool isXRayOn();
    static int selectedCharacter();

    // Animation helpers.
    // Face, hair, eyes, mouth and closed eyes at their homes.
    void putHeadPartsHome();
    void resetMovingParts();
    void flinchEyebrows();
    void dipPart(engine::Sprite* part, engine::Point from, engine::Point back);
    void idleMovePart(engine::Sprite* part, engine::Point home, engine::Point offset, float t);
    void idleMoveEyebrow(engine::Sprite* brow, engine::Point home, engine::Point offset,
                         float angle, float rotateTime, float moveTime);
    void idleMoveMouth(engine::Point offset, float t);
    void blinkEyelid(engine::Sprite* lid);
    void placeEyeAround(engine::Sprite* eye, engine::Point origin, engine::Point target,
                        float radius);

    // Treatment helpers.
    void hairForCover();
    void wrapWith(engine::Sprite* cover, const char* firstFrame,
                  const std::vector<std::string>& frames, std::function<void()> done);
    engine::Sprite* newSprite(const std::string& file);

    // Parts.
    engine::RefPtr<engine::Sprite> bodyChar_, mouseChar_, eyeBgChar_, eyeLeftChar_, eyeRightChar_;
    engine::RefPtr<engine::Sprite> faceChar_, faceCharSwollen_, hairChar_, longHairChar_;
    engine::RefPtr<engine::Sprite> eyeBrowLeftChar_, eyeBrowRightChar_, eyeBgBoundChar_;
    engine::RefPtr<engine::Sprite> eyeZoomChar_, leftArmZoomChar_, rightArmZoomChar_;
    engine::RefPtr<engine::Sprite> diaZoomChar_, mouseZoomChar_, heartChar_;
    engine::RefPtr<engine::Sprite> sneezingDisease_, swollenDisease_, swollenDiseaseVisible_;
    engine::RefPtr<engine::Sprite> rash1Disease_, rash2Disease_, rash3Disease_;
    engine::RefPtr<engine::Sprite> rash1Treat_, rash2Treat_, rash3Treat_;
    engine::RefPtr<engine::Sprite> bloodEyeLeftDisease_, bloodEyeRightDisease_;
    engine::RefPtr<engine::Sprite> soreEyeLeftDisease_, soreEyeRightDisease_;
    engine::RefPtr<engine::Sprite> handTweezer_, handTweezer1_;
    engine::RefPtr<engine::Sprite> brokenLeftHand_, brokenRightHand_;
    engine::RefPtr<engine::Sprite> overlayFaceChar_, overlayBodyChar_;
    engine::RefPtr<engine::Sprite> closeEyeLeftChar_, closeEyeRightChar_;

    // Carried for the room and the zoom views.
    bool isCured_ = false;
    int heartRate_ = 0;
    int temperature_ = 0;
    bool isSleep_ = false, isWater_ = false, isVegetables_ = false;
    bool isHandWash_ = false, isGargle_ = false, isBrushing_ = false;
    ConditionList conditionArray_;
    int adviceImage_ = 0;
    int adviceString_ = 0;
    engine::Rect* eyeCharBound_ = nullptr;
    engine::Rect* eyeZoomCharBound_ = nullptr;
    engine::Point baseLeftEyePos_, baseRightEyePos_;
    ClinicRoomDelegate* delegate_ = nullptr;

    // State.
    bool isGauge_ = false;
    bool isStopAllAction_ = false;
    bool isCharacterAnimated_ = false;
    bool gauFace_ = false, gauBody_ = false, gauFull_ = false;
    int gauzeStep_ = 0;
    int faceState_ = 0;

    // Home positions, recorded when the parts are placed.
    engine::Point eyeLeftOrigin_, eyeRightOrigin_;
    engine::Point pointEyeLeft_, pointEyeRight_, pointEyebrowLeft_, pointEyebrowRight_;
    engine::Point facePoint_, pointHair_, pointLongHair_, pointMouth_;
    engine::Point pointBloodEyeLeft_, pointBloodEyeRight_, pointSoreEyeRight_;

    // The visit, from the settings store; not owned.
    ConditionDataManager* conditionDataManager_ = nullptr;
    MedicalNoteData* medicalNoteData_ = nullptr;
    // Snapshots of the uncured conditions of scenes 1, 2, 4, 5 and 6.
    ConditionList sceneList1_, sceneList2_, sceneList4_, sceneList5_, sceneList6_;
};
