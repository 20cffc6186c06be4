#pragma once

#include <nlohmann/json.hpp>
#include <vector>

#include "data/ConditionData.h"
#include "engine/core/Array.h"
#include "engine/core/Ref.h"

// The examination record of the current visit, shown on the medical note:
// the interview answers, one finding per area in the normal and in the X-ray
// view, and the stethoscope results.
//
// Findings: 0 examined, nothing found; 1 not yet examined, nothing to find;
// 2 examined, a complaint found; 3 not yet examined, a complaint present.
// Areas are the scene ids: 1 whole patient, 2 eyes, 3 mouth, 4 body (sub-area
// 1 gut, 2 stomach), 5 left arm, 6 right arm.
class MedicalNoteData : public engine::Ref {
  public:
    static constexpr int kExaminedClear = 0;
    static constexpr int kUnexaminedClear = 1;
    static constexpr int kExaminedFound = 2;
    static constexpr int kUnexaminedFound = 3;

    // A record in its start state, autoreleased.
    static MedicalNoteData* create();

    virtual bool getSleep() const { return sleep_; }
    virtual void setSleep(bool value) { sleep_ = value; }
    virtual bool getMoisture() const { return moisture_; }
    virtual void setMoisture(bool value) { moisture_ = value; }
    virtual bool getTaste() const { return taste_; }
    virtual void setTaste(bool value) { taste_ = value; }
    virtual bool getWashing() const { return washing_; }
    virtual void setWashing(bool value) { washing_ = value; }
    virtual bool getRinseMouth() const { return rinseMouth_; }
    virtual void setRinseMouth(bool value) { rinseMouth_ = value; }
    virtual bool getToothpaste() const { return toothpaste_; }
    virtual void setToothpaste(bool value) { toothpaste_ = value; }
    virtual int getTemperature() const { return temperature_; }
    virtual void setTemperature(int value) { temperature_ = value; }
    virtual int getNose() const { return nose_; }
    virtual void setNose(int value) { nose_ = value; }
    virtual int getMouth() const { return mouth_; }
    virtual void setMouth(int value) { mouth_ = value; }
    virtual int getRight_hand() const { return right_hand_; }
    virtual void setRight_hand(int value) { right_hand_ = value; }
    virtual int getEye() const { return eye_; }
    virtual void setEye(int value) { eye_ = value; }
    virtual int getStomach() const { return stomach_; }
    virtual void setStomach(int value) { stomach_ = value; }
    virtual int getGuts() const { return guts_; }
    virtual void setGuts(int value) { guts_ = value; }
    virtual int getLeft_hand() const { return left_hand_; }
    virtual void setLeft_hand(int value) { left_hand_ = value; }
    virtual int getNose_x() const { return nose_x_; }
    virtual void setNose_x(int value) { nose_x_ = value; }
    virtual int getMouth_x() const { return mouth_x_; }
    virtual void setMouth_x(int value) { mouth_x_ = value; }
    virtual int getRight_hand_x() const { return right_hand_x_; }
    virtual void setRight_hand_x(int value) { right_hand_x_ = value; }
    virtual int getEye_x() const { return eye_x_; }
    virtual void setEye_x(int value) { eye_x_ = value; }
    virtual int getStomach_x() const { return stomach_x_; }
    virtual void setStomach_x(int value) { stomach_x_ = value; }
    virtual int getGuts_x() const { return guts_x_; }
    virtual void setGuts_x(int value) { guts_x_ = value; }
    virtual int getLeft_hand_x() const { return left_hand_x_; }
    virtual void setLeft_hand_x(int value) { left_hand_x_ = value; }
    virtual bool getEarPhone() const { return earPhone_; }
    virtual void setEarPhone(bool value) { earPhone_ = value; }
    virtual int getHeartTime() const { return heartTime_; }
    virtual void setHeartTime(int value) { heartTime_ = value; }
    virtual int getHeartTimerImgNo() const { return heartTimerImgNo_; }
    virtual void setHeartTimerImgNo(int value) { heartTimerImgNo_ = value; }
    virtual bool getEarFaceFlag() const { return earFaceFlag_; }
    virtual void setEarFaceFlag(bool value) { earFaceFlag_ = value; }
    virtual bool getEarHeartFlag() const { return earHeartFlag_; }
    virtual void setEarHeartFlag(bool value) { earHeartFlag_ = value; }

    // Every answer good, every finding "not yet examined, nothing to find",
    // the stethoscope unused.
    virtual bool init();

    // Interview items answered badly: 1 sleep, 2 moisture, 3 taste,
    // 4 washing, 5 rinseMouth, 6 toothpaste; other ids are ignored.
    void setCheckItem(const std::vector<int>& itemIds);
    // Marks every area that holds a complaint, cured or not. A complaint
    // found with the X-ray on an arm also shows in that arm's normal finding.
    void setAllCheckResult(const engine::Array<ConditionData>& conditions);
    // Records that an area has been examined, in the X-ray findings when
    // isXRay is set: 1 becomes 0 and 3 becomes 2. subArea picks the gut (1)
    // or the stomach (2) of area 4 and is ignored elsewhere.
    void seeAllCheckResult(int area, int subArea, bool isXRay);
    // Draws the heartbeat picture (1..3) and then the heart rate (60..90).
    void setEarResult();

    // The record for the state dump: every member by its name.
    nlohmann::json toJson() const;

  private:
    int* finding(int area, int subArea, bool isXRay);
    void markComplaint(const ConditionData& condition);

    bool sleep_ = true;
    bool moisture_ = true;
    bool taste_ = true;
    bool washing_ = true;
    bool rinseMouth_ = true;
    bool toothpaste_ = true;
    int temperature_ = 0;
    int nose_ = kUnexaminedClear;
    int mouth_ = kUnexaminedClear;
    int right_hand_ = kUnexaminedClear;
    int eye_ = kUnexaminedClear;
    int stomach_ = kUnexaminedClear;
    int guts_ = kUnexaminedClear;
    int left_hand_ = kUnexaminedClear;
    int nose_x_ = kUnexaminedClear;
    int mouth_x_ = kUnexaminedClear;
    int right_hand_x_ = kUnexaminedClear;
    int eye_x_ = kUnexaminedClear;
    int stomach_x_ = kUnexaminedClear;
    int guts_x_ = kUnexaminedClear;
    int left_hand_x_ = kUnexaminedClear;
    bool earPhone_ = false;
    int heartTime_ = 0;
    int heartTimerImgNo_ = 0;
    bool earFaceFlag_ = false;
    bool earHeartFlag_ = false;
};
