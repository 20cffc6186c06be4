#pragma once

#include <nlohmann/json.hpp>

#include "engine/core/Ref.h"

// One complaint of the current patient: a row of "diseaselist.plist" plus
// the flag that the treatment code sets once the complaint is cured.
class ConditionData : public engine::Ref {
  public:
    // A record with every id 0 and not cured, autoreleased.
    static ConditionData* create();

    virtual int getDiseaseId() const { return diseaseId_; }
    virtual void setDiseaseId(int value) { diseaseId_ = value; }
    virtual int getFaceId() const { return faceId_; }
    virtual void setFaceId(int value) { faceId_ = value; }
    virtual int getNote1Id() const { return note1Id_; }
    virtual void setNote1Id(int value) { note1Id_ = value; }
    virtual int getNote2Id() const { return note2Id_; }
    virtual void setNote2Id(int value) { note2Id_ = value; }
    virtual int getTreatId() const { return treatId_; }
    virtual void setTreatId(int value) { treatId_ = value; }
    virtual int getTemperature() const { return temperature_; }
    virtual void setTemperature(int value) { temperature_ = value; }
    virtual int getSceneId() const { return sceneId_; }
    virtual void setSceneId(int value) { sceneId_ = value; }
    virtual int getAreaId() const { return areaId_; }
    virtual void setAreaId(int value) { areaId_ = value; }
    virtual int getXrayId() const { return xrayId_; }
    virtual void setXrayId(int value) { xrayId_ = value; }
    virtual int getMouthId() const { return mouthId_; }
    virtual void setMouthId(int value) { mouthId_ = value; }
    virtual bool getClearFlag() const { return clearFlag_; }
    virtual void setClearFlag(bool value) { clearFlag_ = value; }

    // Every id 0, not cured.
    virtual bool init();

    // Sets the ten ids from a disease row, in column order: disease, face,
    // note 1, note 2, treatment, temperature, scene, area, X-ray, mouth.
    void setColumns(const int (&columns)[10]);

    // The record for the state dump: every member by its name, the cured
    // flag as "clear".
    nlohmann::json toJson() const;

  private:
    int diseaseId_ = 0;
    int faceId_ = 0;
    int note1Id_ = 0;
    int note2Id_ = 0;
    int treatId_ = 0;
    int temperature_ = 0;
    int sceneId_ = 0;
    int areaId_ = 0;
    int xrayId_ = 0;
    int mouthId_ = 0;
    bool clearFlag_ = false;
};
