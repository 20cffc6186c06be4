#pragma once

#include <string>
#include <vector>

#include "data/ConditionData.h"
#include "engine/core/Array.h"
#include "engine/core/Ref.h"

// The complaints of one visit: draws a disease pattern, builds one
// ConditionData per complaint and answers the questions the room, the
// patient, the zoom views and the note ask of that list.
class ConditionDataManager : public engine::Ref {
  public:
    static constexpr const char* kPatternFile = "sickpattern.plist";
    static constexpr const char* kDiseaseFile = "diseaselist.plist";

    // An empty manager (no list drawn yet), autoreleased.
    static ConditionDataManager* create();

    virtual const engine::Array<ConditionData>& getCondition_list() const { return conditionList_; }
    virtual void setCondition_list(const engine::Array<ConditionData>& list);
    virtual int getAdviceImgId() const { return adviceImgId_; }
    virtual void setAdviceImgId(int value) { adviceImgId_ = value; }
    virtual int getAdviceTxtId() const { return adviceTxtId_; }
    virtual void setAdviceTxtId(int value) { adviceTxtId_ = value; }
    virtual bool init() { return true; }

    // Draws the visit's complaints unless a list exists already.
    ConditionDataManager* initList();
    // Draws a pattern and builds the list in "diseaselist.plist" order.
    void coniditionListPlist();

    // Scripted runs: every later draw takes the pattern with this 0-based
    // index into "sickpattern.plist"; -1 (the default) draws at random.
    static void setFixedPatternIndex(int index);
    static int getFixedPatternIndex();

    // True when some id of the pattern is textually equal to `id`.
    static bool patternHitCheck(const std::vector<std::string>& ids, const std::string& id);
    // Sort order of the queries: highest disease id first.
    static bool compare(const ConditionData* a, const ConditionData* b);

    // The list itself, not a copy.
    const engine::Array<ConditionData>& getAllList() const { return conditionList_; }
    // Interview item ids: note1Id then note2Id of every condition, zeros left out.
    std::vector<int> getNoteList() const;
    // The uncured conditions of one scene, in list order.
    engine::Array<ConditionData> getListWithScene(int sceneId) const;
    // True when every condition is cured (also for an empty list).
    bool gameClearJudge() const;
    // An empty list and both advice ids 0.
    void clearAll();
    // Thermometer level in percent of the thermometer's height.
    int getTemperature() const;
    int getFaceNo() const;
    int getMouthNo() const;
    // Red eyes / stye still to cure.
    bool checkJyuketu() const;
    bool checkMonomorai() const;
    // 2 for a broken left arm still to cure, 1 for a broken right arm, else 0;
    // the first in list order decides.
    int checkKossetu() const;
    // True when some condition, cured or not, has all three ids. The flag is unused.
    bool healJudge(int sceneId, int treatId, int diseaseId, bool flag) const;

  private:
    engine::Array<ConditionData> sortedCopy() const;
    bool hasUncured(int diseaseId) const;

    engine::Array<ConditionData> conditionList_;
    int adviceImgId_ = 0;
    int adviceTxtId_ = 0;
    bool hasList_ = false;

    static int fixedPatternIndex_;
};
