/*
 * Holds the state that the views, the X-ray switching and the cures share. init takes the picture,
 * fetches the complaint lists and makes the fixed sprites, so it has to succeed before anything
 * else is called. The arm view then stores its complaint in randomIll_ and its sprites in
 * handInjury_ and handOverlay_; the X-ray switch reads them to hide, move or restore the marks,
 * and the cures reset them. Cures set the clear flag on the complaints themselves, while hiding or
 * removing sprites is a separate step on the members kept here.
 */
#pragma once

#include <array>
#include <string>

#include "data/ConditionData.h"
#include "data/DiseaseId.h"
#include "engine/core/Array.h"
#include "engine/core/Point.h"
#include "engine/core/RefPtr.h"
#include "engine/scene/Sprite.h"

// Forward declarations are enough because the header only names pointers to these two classes.
class ConditionDataManager;
class MedicalNoteData;

// The enlarged picture of one body part in the zoom view, with everything
// drawn on it: the germs of the mouth, stomach, gut and lungs, the
// constipation marks, the arm injury of the visit, the pupils and eye marks,
// the toilet's target area and the little hand tweezers. It reads the
// patient's complaints of its part, decides what to show and where, records
// on the medical note that the part was examined, and marks complaints cured
// when a treatment succeeds.
//
// One BodyZoom lives for one view. Its sprites are kept with a reference, so
// a sprite that a treatment took off the picture is never left dangling.
class BodyZoom : public engine::Sprite {
  public:
    using ConditionList = engine::Array<ConditionData>;

    // Germ group codes: the disease ids of the groups.
    static constexpr int kGermsGut = DiseaseId::kGutGerms;
    static constexpr int kGermsStomach = DiseaseId::kStomachGerms;
    static constexpr int kGermsLung = DiseaseId::kLungGerms;
    static constexpr int kGermsMouth = DiseaseId::kMouthGerms;
    static constexpr int kConstipation = DiseaseId::kConstipation;
    // Means no complaint: the germ flags, diseaseBenpi_ and randomIll_ start with it and return to
    // it when cured. As an argument to treatBody it leaves that half untouched.
    static constexpr int kNone = -1;

    // A new zoom showing the picture of `part`. A missing part picture gives
    // an empty zoom and one log line, never a null.
    static BodyZoom* create(engine::Sprite* part);
    using engine::Sprite::init;
    // Declaring this overload would hide the base class's init methods, which is why they are
    // brought in by the using line above.
    bool init(engine::Sprite* part);

    // --- Views -----------------------------------------------------------------
    void showEyeZoom(const std::string& pupilPicture);
    void showMouthZoom(bool unused);
    // rightArm picks the complaint list, the pictures and the placements together; the first
    // argument is ignored.
    void showHandIll(bool unused, bool rightArm);
    void showBodyZoom(bool unused1, bool unused2);
    // A copy of the body view's background inside the zoom, so that it
    // scrolls with it.
    void changeBodyBg(engine::Sprite* background);

    // --- X-ray -------------------------------------------------------------------
    void changeItemXRay(engine::Sprite* part);
    void changeBodyXRay(engine::Sprite* part);
    // Call it after the X-ray state has changed, since it reads that state to decide between
    // hiding the arm marks and restoring them.
    void changeHandXRay(engine::Sprite* part);

    // --- Measurements and hit tests ----------------------------------------------
    float leftEyeDis(engine::Sprite* tool) const;
    // Gives 1e9 when the tool or the pupil is missing, so the result can be compared without a
    // separate check.
    float rightEyeDis(engine::Sprite* tool) const;
    // sx and sy multiply the tool's position before it is tested against the zoom's bounding box;
    // a null tool is outside.
    bool isInBound(engine::Sprite* tool, float sx, float sy) const;
    engine::Point convertPos(engine::Sprite* tool, float sx, float sy) const;
    // False while no injury sprite is held. The sprite's visibility is not looked at, so a mark
    // hidden for the X-ray still matches.
    bool isMatchHandIll(engine::Sprite* tool, float sx, float sy) const;
    bool isMatchGerm(engine::Sprite* tool, float sx, float sy, int group) const;
    bool isMatchGermNotScoll(engine::Sprite* tool, float sx, float sy, int group) const;
    float germDis(engine::Sprite* tool, int group) const;

    // --- Cures -------------------------------------------------------------------
    void treatEye(int diseaseId);
    void treatMouth(int diseaseId);
    // Either argument may be kNone to cure only the other.
    void treatBody(int group, int benpi);
    // Flags the complaint and takes the marks off in one step, but only if that arm's list holds
    // the id.
    void treatHand(bool rightArm, int diseaseId);
    void treatRightBreak(int diseaseId);
    void treatLeftBreak(int diseaseId);
    // Takes the arm marks off without touching complaints or randomIll_, as the second step after
    // a break treatment.
    void delayTreathand();

    // --- Animations --------------------------------------------------------------
    void showDis(bool shown);
    void runDisAnimation();
    void runGermAnimation(int amplitude, int group);

    // --- Hand tweezers -----------------------------------------------------------
    void setTweezerHand(engine::Sprite* far, engine::Sprite* near);
    // Returns the point given to the chosen hand, far or near. Poses other than 0 and 1 count as
    // 2, and a part other than the right arm counts as the left.
    engine::Point showHandTweezer(bool left, bool near, int part, int pose);
    // Places the tweezers relative to a hand sprite, the near one when which is not 0, so
    // showHandTweezer has to position that hand first.
    void addTweezer(engine::Sprite* tweezer, int which, bool unused);
    // Does nothing for null or for tweezers that are not a child of this zoom.
    void removeTweezer(engine::Sprite* tweezer);

    // --- Properties --------------------------------------------------------------
    virtual ConditionDataManager* getConditionDataManager() const { return conditions_; }
    // May be null, as init keeps whatever the data manager returns; record checks for it.
    virtual MedicalNoteData* getMedicalNoteData() const { return note_; }
    // The list getters return references into this object, so they must not be used after the zoom
    // is gone.
    virtual const ConditionList& getEyeList() const { return eyeList_; }
    virtual const ConditionList& getMouthList() const { return mouthList_; }
    virtual const ConditionList& getBodyList() const { return bodyList_; }
    virtual const ConditionList& getLeftHandList() const { return leftHandList_; }
    virtual const ConditionList& getRightHandList() const { return rightHandList_; }
    virtual engine::Sprite* getBigBG() const { return bigBG_.get(); }
    // The sprite setters only change which sprite is held; they neither add the new one to the
    // picture nor remove the old one. This one must not be given null, because the arm view and
    // changeBodyXRay use the background unchecked.
    virtual void setBigBG(engine::Sprite* v) { bigBG_ = v; }
    // The numbers in the accessor names start at 1 and the array indexes at 0, here and in the
    // groups below.
    virtual engine::Sprite* getGermMouth1() const { return germMouth_[0].get(); }
    virtual void setGermMouth1(engine::Sprite* v) { germMouth_[0] = v; }
    virtual engine::Sprite* getGermMouth2() const { return germMouth_[1].get(); }
    virtual void setGermMouth2(engine::Sprite* v) { germMouth_[1] = v; }
    virtual engine::Sprite* getGermMouth3() const { return germMouth_[2].get(); }
    virtual void setGermMouth3(engine::Sprite* v) { germMouth_[2] = v; }
    virtual engine::Sprite* getGermStomatch1() const { return germStomach_[0].get(); }
    virtual void setGermStomatch1(engine::Sprite* v) { germStomach_[0] = v; }
    virtual engine::Sprite* getGermStomatch2() const { return germStomach_[1].get(); }
    virtual void setGermStomatch2(engine::Sprite* v) { germStomach_[1] = v; }
    virtual engine::Sprite* getGermStomatch3() const { return germStomach_[2].get(); }
    virtual void setGermStomatch3(engine::Sprite* v) { germStomach_[2] = v; }
    virtual engine::Sprite* getGermGut1() const { return germGut_[0].get(); }
    virtual void setGermGut1(engine::Sprite* v) { germGut_[0] = v; }
    virtual engine::Sprite* getGermGut2() const { return germGut_[1].get(); }
    virtual void setGermGut2(engine::Sprite* v) { germGut_[1] = v; }
    virtual engine::Sprite* getGermGut3() const { return germGut_[2].get(); }
    virtual void setGermGut3(engine::Sprite* v) { germGut_[2] = v; }
    virtual engine::Sprite* getGermLung1() const { return germLung_[0].get(); }
    virtual void setGermLung1(engine::Sprite* v) { germLung_[0] = v; }
    virtual engine::Sprite* getGermLung2() const { return germLung_[1].get(); }
    virtual void setGermLung2(engine::Sprite* v) { germLung_[1] = v; }
    virtual engine::Sprite* getGermLung3() const { return germLung_[2].get(); }
    virtual void setGermLung3(engine::Sprite* v) { germLung_[2] = v; }
    virtual engine::Point getGermHome1() const { return germHome_[0]; }
    virtual void setGermHome1(engine::Point v) { germHome_[0] = v; }
    virtual engine::Point getGermHome2() const { return germHome_[1]; }
    virtual void setGermHome2(engine::Point v) { germHome_[1] = v; }
    virtual engine::Point getGermHome3() const { return germHome_[2]; }
    virtual void setGermHome3(engine::Point v) { germHome_[2] = v; }
    virtual int getGermStomatchFlag() const { return germStomachFlag_; }
    virtual void setGermStomatchFlag(int v) { germStomachFlag_ = v; }
    virtual int getGermGutFlag() const { return germGutFlag_; }
    virtual void setGermGutFlag(int v) { germGutFlag_ = v; }
    virtual int getGermLungFlag() const { return germLungFlag_; }
    virtual void setGermLungFlag(int v) { germLungFlag_ = v; }
    virtual int getDiseaseBenpi() const { return diseaseBenpi_; }
    virtual void setDiseaseBenpi(int v) { diseaseBenpi_ = v; }
    virtual engine::Sprite* getDis1() const { return dis_[0].get(); }
    virtual void setDis1(engine::Sprite* v) { dis_[0] = v; }
    virtual engine::Sprite* getDis2() const { return dis_[1].get(); }
    virtual void setDis2(engine::Sprite* v) { dis_[1] = v; }
    virtual engine::Sprite* getDis3() const { return dis_[2].get(); }
    virtual void setDis3(engine::Sprite* v) { dis_[2] = v; }
    virtual engine::Sprite* getToiletTemSprite() const { return toiletTemSprite_.get(); }
    virtual void setToiletTemSprite(engine::Sprite* v) { toiletTemSprite_ = v; }
    virtual int getRandomIll() const { return randomIll_; }
    // While an arm mark is held this must be kNone or the id of an arm complaint, because
    // restoring the mark looks the id up and uses the entry directly.
    virtual void setRandomIll(int v) { randomIll_ = v; }
    virtual int getRandomNumberRight() const { return randomNumberRight_; }
    // Must not be negative: the remainder by 5 is an index into the splinter tables. The number is
    // read again at each X-ray switch, so changing it in between moves the splinter.
    virtual void setRandomNumberRight(int v) { randomNumberRight_ = v; }
    virtual int getRandomNumberleft() const { return randomNumberLeft_; }
    virtual void setRandomNumberleft(int v) { randomNumberLeft_ = v; }
    virtual int getRandomMouth() const { return randomMouth_; }
    virtual void setRandomMouth(int v) { randomMouth_ = v; }
    virtual engine::Sprite* getHandInjury() const { return handInjury_.get(); }
    virtual void setHandInjury(engine::Sprite* v) { handInjury_ = v; }
    virtual engine::Sprite* getHandOverlay() const { return handOverlay_.get(); }
    virtual void setHandOverlay(engine::Sprite* v) { handOverlay_ = v; }
    virtual engine::Sprite* getLeftEye() const { return leftEye_.get(); }
    virtual void setLeftEye(engine::Sprite* v) { leftEye_ = v; }
    virtual engine::Sprite* getRightEye() const { return rightEye_.get(); }
    virtual void setRightEye(engine::Sprite* v) { rightEye_ = v; }
    virtual engine::Sprite* getLeftEyeBg() const { return leftEyeBg_.get(); }
    virtual void setLeftEyeBg(engine::Sprite* v) { leftEyeBg_ = v; }
    virtual engine::Sprite* getRightEyeBg() const { return rightEyeBg_.get(); }
    virtual void setRightEyeBg(engine::Sprite* v) { rightEyeBg_ = v; }
    virtual engine::Sprite* getMonomorai() const { return monomorai_.get(); }
    virtual void setMonomorai(engine::Sprite* v) { monomorai_ = v; }
    virtual bool getIsleftIll() const { return isLeftIll_; }
    virtual void setIsleftIll(bool v) { isLeftIll_ = v; }
    virtual bool getIsRightIll() const { return isRightIll_; }
    virtual void setIsRightIll(bool v) { isRightIll_ = v; }
    virtual engine::Sprite* getHandTweezer() const { return handTweezer_.get(); }
    // Must not be null, since setTweezerHand and showHandTweezer use both hands without a check.
    virtual void setHandTweezer(engine::Sprite* v) { handTweezer_ = v; }
    virtual engine::Sprite* getHandTweezer1() const { return handTweezer1_.get(); }
    virtual void setHandTweezer1(engine::Sprite* v) { handTweezer1_ = v; }
    virtual engine::Sprite* getTweezer() const { return tweezer_.get(); }
    virtual void setTweezer(engine::Sprite* v) { tweezer_ = v; }
    virtual bool getIsTreatGerm1() const { return isTreatGerm_[0]; }
    virtual void setIsTreatGerm1(bool v) { isTreatGerm_[0] = v; }
    virtual bool getIsTreatGerm2() const { return isTreatGerm_[1]; }
    virtual void setIsTreatGerm2(bool v) { isTreatGerm_[1] = v; }
    virtual bool getIsTreatGerm3() const { return isTreatGerm_[2]; }
    virtual void setIsTreatGerm3(bool v) { isTreatGerm_[2] = v; }

    // The picture lists, for tests and the arm treatments.
    const std::array<std::string, 7>& rightArmPictures() const;
    // Both lists share one index order, so a single index in the complaint table serves either
    // arm.
    const std::array<std::string, 7>& leftArmPictures() const;

  private:
    using GermTrio = std::array<engine::RefPtr<engine::Sprite>, 3>;

    void fetchLists();
    void createEyeMarks();
    void createBigBackground();
    void createHandTweezers();
    // Const because it changes the note and not the zoom.
    void record(int area, int subArea) const;
    // Asks the data manager each time, so the zoom holds no copy of the state that could go stale.
    static bool xRayOn();
    // Returns whether a complaint matched. It can be const because the flag is set on the
    // complaint objects that the list refers to.
    bool clearMatching(const ConditionList& list, int diseaseId) const;

    // Body view helpers.
    void addToiletArea();
    void addGermGroup(GermTrio& germs, const std::string& picture,
                      const std::array<engine::Point, 3>& homes, engine::Node* parent, int z);
    void addBodyGerms(int diseaseId);
    void addHeart();
    GermTrio* germsOf(int group);
    static void hideAll(const GermTrio& germs);

    // Arm view helpers.
    void showArmComplaint(int diseaseId, bool rightArm);
    void placeSplinter(bool rightArm, bool xRay);
    // Uses the size of handOverlay_, so the skin sprite has to exist before the point is worked
    // out.
    engine::Point splinterPoint(bool rightArm, bool xRay) const;
    void removeArmMarks();
    void restoreArmMark();

    // Plain pointers, set in init and not released here.
    ConditionDataManager* conditions_ = nullptr;
    MedicalNoteData* note_ = nullptr;
    // Stay empty when there is no condition manager, so loops over them need no extra check.
    ConditionList eyeList_, mouthList_, bodyList_, leftHandList_, rightHandList_;
    engine::RefPtr<engine::Sprite> bigBG_;
    GermTrio germMouth_, germStomach_, germGut_, germLung_;
    std::array<engine::Point, 3> germHome_{};
    int germStomachFlag_ = kNone;
    int germGutFlag_ = kNone;
    int germLungFlag_ = kNone;
    int diseaseBenpi_ = kNone;
    std::array<engine::RefPtr<engine::Sprite>, 3> dis_;
    engine::RefPtr<engine::Sprite> toiletTemSprite_;
    // The complaint on show. The X-ray switch chooses by it, and the cures set it back to kNone.
    int randomIll_ = kNone;
    int randomNumberRight_ = 0;
    int randomNumberLeft_ = 0;
    int randomMouth_ = 0;
    // handInjury_ is the mark itself; handOverlay_ is the sore skin and is made only for a
    // splinter. Both stay held after removal from the picture.
    engine::RefPtr<engine::Sprite> handInjury_, handOverlay_;
    engine::RefPtr<engine::Sprite> leftEye_, rightEye_, leftEyeBg_, rightEyeBg_, monomorai_;
    bool isLeftIll_ = false;
    bool isRightIll_ = false;
    engine::RefPtr<engine::Sprite> handTweezer_, handTweezer1_, tweezer_;
    // The empty braces start all three at false.
    std::array<bool, 3> isTreatGerm_{};
};
