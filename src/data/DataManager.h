#pragma once

#include <nlohmann/json.hpp>
#include <string>

#include "data/Character.h"
#include "data/ConditionDataManager.h"
#include "data/ConditionStatus.h"
#include "data/MedicalNoteData.h"
#include "engine/core/Array.h"
#include "engine/core/Ref.h"
#include "engine/core/RefPtr.h"

// The process-wide store of everything that outlives one screen: the chosen
// patient, the clear marks of this run, the flags the clinic room and its
// children share, the head condition shown, and the records of the current
// visit. Only the two volume settings are ever written to storage.
class DataManager : public engine::Ref {
  public:
    static constexpr const char* kBgmVolumeKey = "bgmVolume";
    static constexpr const char* kSeVolumeKey = "seVolume";

    // The single instance, made and initialised on first use, never destroyed.
    static DataManager* shareDataManager();

    virtual float getBgmVolume() const { return bgmVolume_; }
    virtual void setBgmVolume(float value) { bgmVolume_ = value; }
    virtual float getSeVolume() const { return seVolume_; }
    virtual void setSeVolume(float value) { seVolume_ = value; }
    virtual int getCharClearFlag1() const { return charClearFlag_[0]; }
    virtual void setCharClearFlag1(int value) { charClearFlag_[0] = value; }
    virtual int getCharClearFlag2() const { return charClearFlag_[1]; }
    virtual void setCharClearFlag2(int value) { charClearFlag_[1] = value; }
    virtual int getCharClearFlag3() const { return charClearFlag_[2]; }
    virtual void setCharClearFlag3(int value) { charClearFlag_[2] = value; }
    virtual int getCharClearFlag4() const { return charClearFlag_[3]; }
    virtual void setCharClearFlag4(int value) { charClearFlag_[3] = value; }
    virtual int getCharClearFlag5() const { return charClearFlag_[4]; }
    virtual void setCharClearFlag5(int value) { charClearFlag_[4] = value; }
    virtual int getCharClearFlag6() const { return charClearFlag_[5]; }
    virtual void setCharClearFlag6(int value) { charClearFlag_[5] = value; }
    virtual int getCharClearFlag7() const { return charClearFlag_[6]; }
    virtual void setCharClearFlag7(int value) { charClearFlag_[6] = value; }
    virtual Character getCharSelected() const { return charSelected_; }
    virtual void setCharSelected(Character value) { charSelected_ = value; }
    virtual bool getIsXRay() const { return isXRay_; }
    virtual void setIsXRay(bool value) { isXRay_ = value; }
    virtual bool getIsClickXRay() const { return isClickXRay_; }
    virtual void setIsClickXRay(bool value) { isClickXRay_ = value; }
    virtual bool getIsCheckHealMoveXray() const { return isCheckHealMoveXray_; }
    virtual void setIsCheckHealMoveXray(bool value) { isCheckHealMoveXray_ = value; }
    virtual bool getIsCheckMoving() const { return isCheckMoving_; }
    virtual void setIsCheckMoving(bool value) { isCheckMoving_ = value; }
    virtual bool getIsAllowTouchScreen() const { return isAllowTouchScreen_; }
    virtual void setIsAllowTouchScreen(bool value) { isAllowTouchScreen_ = value; }
    // nullptr before the first initConditionManager.
    virtual ConditionDataManager* getConditionDataManager() const {
        return conditionDataManager_.get();
    }
    virtual void setConditionDataManager(ConditionDataManager* value);
    // nullptr before the first initConditionManager.
    virtual MedicalNoteData* getMedicalNoteData() const { return medicalNoteData_.get(); }
    virtual void setMedicalNoteData(MedicalNoteData* value);
    virtual conditionStatus getCharConditionStatus() const { return charConditionStatus_; }
    virtual void setCharConditionStatus(conditionStatus value) { charConditionStatus_ = value; }

    // Clear flags 0, the five shared flags false, no head condition.
    virtual bool init();

    // Write the volume to the settings store (flushed) and keep it.
    void saveBgmVolume(float volume);
    void saveSeVolume(float volume);

    // Clear flag n of screen position n (see characterScreenPosition) of the
    // patient set to 1; values outside 1..7 change nothing.
    void saveCharacterFlag(int character);
    // Clear flag of screen position 1..7 (0 outside).
    int getCharClearFlag(int position) const;
    bool checkAllDone() const;
    void clearAllCharacter();

    // A new visit: draws the complaints and fills a new medical note from them.
    void initConditionManager();
    // Empties the current condition list.
    void clearConditionManager();
    // Leaving a visit: the five shared flags false, no head condition, the
    // condition list emptied. Clear flags and the chosen patient stay.
    void resetAll();

    void setGATrackView(const std::string& view);
    void setGATrackEvent(const std::string& category, const std::string& action,
                         const std::string& label, int value);

    // The "store" section of the state dump.
    nlohmann::json dumpState() const;

  private:
    void retire(engine::Ref* record);
    // The five shared flags false and no head condition: a fresh store and
    // leaving a visit start from the same state.
    void resetVisitFlags();
    float bgmVolume_ = 1.0f;
    float seVolume_ = 1.0f;
    int charClearFlag_[7] = {};
    Character charSelected_ = static_cast<Character>(0);
    bool isXRay_ = false;
    bool isClickXRay_ = false;
    bool isCheckHealMoveXray_ = false;
    bool isCheckMoving_ = false;
    bool isAllowTouchScreen_ = false;
    engine::RefPtr<ConditionDataManager> conditionDataManager_;
    engine::RefPtr<MedicalNoteData> medicalNoteData_;
    conditionStatus charConditionStatus_ = StatusNone;
    // The records of the visit before the current one. Older ones live only
    // as long as the scenes that were alive when they were replaced (see
    // retire): those are the only ones that can still point at them.
    engine::Array<engine::Ref> earlierVisits_;
};

// Adds the "store" section (DataManager::dumpState) to the engine's state
// dump; the app frame calls it once at start-up.
void registerStoreDumpSection();
