/*
 * Draws one sick pattern for the patient, turns the disease rows it names into complaint records,
 * and answers the game's questions from them. initList loads once; after that hasList_ keeps the
 * list in place, even when it is empty. The treatment's progress lives in each record's clear
 * flag, which most queries check so that cured complaints stop counting. Face, mouth and
 * temperature are read from a copy sorted by descending disease id, so the highest uncured id has
 * first say.
 */
#include "data/ConditionDataManager.h"

#include <algorithm>
#include <optional>

#include "app/GameLog.h"
#include "data/DiseaseId.h"
#include "data/DiseaseRow.h"
#include "data/SickPattern.h"
#include "engine/core/Create.h"
#include "engine/platform/Log.h"
#include "engine/platform/Random.h"

// A negative value means no pattern is fixed and one is drawn at random. Being static, the choice
// applies to every manager.
int ConditionDataManager::fixedPatternIndex_ = -1;

namespace {

// Thermometer readings that stand for an abnormal temperature.
bool isAbnormalTemperature(int value) {
    return value == 40 || value == 80;
}

std::optional<SickPattern> choosePattern(const std::vector<std::optional<SickPattern>>& patterns,
                                         int fixedIndex) {
    if (fixedIndex >= 0) {
        // The index counts damaged entries too, as they keep their place in the list. A missing or
        // damaged choice falls through to the random draw.
        if (fixedIndex < static_cast<int>(patterns.size()) && patterns[fixedIndex]) {
            return patterns[fixedIndex];
        }
        engine::logDebug(kGameLogTag,
                         "%s: pattern %d chosen for this run does not exist or is damaged, "
                         "drawing at random",
                         ConditionDataManager::kPatternFile, fixedIndex);
    }
    std::vector<size_t> usable;
    for (size_t index = 0; index < patterns.size(); ++index) {
        if (patterns[index]) {
            usable.push_back(index);
        }
    }
    if (usable.empty()) {
        engine::logDebug(kGameLogTag, "%s holds no usable pattern, the patient has no complaint",
                         ConditionDataManager::kPatternFile);
        return std::nullopt;
    }
    // The draw is over the usable indices: with patterns 0 and 2 intact and 1 damaged, a random 5
    // gives 5 % 2 = 1, which is pattern 2. The empty check above also keeps the modulo from
    // dividing by 0.
    return patterns[usable[engine::Random::secure32() % usable.size()]];
}

}  // namespace

ConditionDataManager* ConditionDataManager::create() {
    return engine::create<ConditionDataManager>();
}

void ConditionDataManager::setCondition_list(const engine::Array<ConditionData>& list) {
    conditionList_ = list;
    // Marks the list as loaded, so that a later initList does not replace it with a random one.
    hasList_ = true;
}

ConditionDataManager* ConditionDataManager::initList() {
    if (!hasList_) {
        coniditionListPlist();
    }
    return this;
}

void ConditionDataManager::coniditionListPlist() {
    conditionList_.clear();
    // Set before the draw, so a patient left without a pattern counts as loaded with no
    // complaints.
    hasList_ = true;
    adviceImgId_ = 0;
    adviceTxtId_ = 0;
    const auto pattern = choosePattern(SickPattern::readAll(kPatternFile), fixedPatternIndex_);
    if (!pattern) {
        return;
    }
    adviceImgId_ = pattern->adviceImgId;
    adviceTxtId_ = pattern->adviceTxtId;
    for (const auto& row : DiseaseRow::readAll(kDiseaseFile)) {
        // Ids are compared as text, so "01" and "1" differ. The records follow the order of the
        // disease file, not of the pattern, and an id without a row adds nothing.
        if (!patternHitCheck(pattern->diseaseIds, row.idText)) {
            continue;
        }
        ConditionData* condition = ConditionData::create();
        condition->setColumns(row.columns);
        conditionList_.emplace_back(condition);
    }
}

void ConditionDataManager::setFixedPatternIndex(int index) {
    fixedPatternIndex_ = index;
}

int ConditionDataManager::getFixedPatternIndex() {
    return fixedPatternIndex_;
}

bool ConditionDataManager::patternHitCheck(const std::vector<std::string>& ids,
                                           const std::string& id) {
    return std::find(ids.begin(), ids.end(), id) != ids.end();
}

bool ConditionDataManager::compare(const ConditionData* a, const ConditionData* b) {
    return a->getDiseaseId() > b->getDiseaseId();
}

// Cured complaints are included and repeats are kept: notes (3, 0) and (3, 5) give 3, 3, 5.
std::vector<int> ConditionDataManager::getNoteList() const {
    std::vector<int> items;
    for (const auto& condition : conditionList_) {
        for (int item : {condition->getNote1Id(), condition->getNote2Id()}) {
            if (item != 0) {
                items.push_back(item);
            }
        }
    }
    return items;
}

engine::Array<ConditionData> ConditionDataManager::getListWithScene(int sceneId) const {
    engine::Array<ConditionData> found;
    for (const auto& condition : conditionList_) {
        if (condition->getSceneId() == sceneId && !condition->getClearFlag()) {
            found.push_back(condition);
        }
    }
    return found;
}

bool ConditionDataManager::gameClearJudge() const {
    // True for an empty list as well, so a patient without complaints counts as cured.
    return std::all_of(conditionList_.begin(), conditionList_.end(),
                       [](const auto& condition) { return condition->getClearFlag(); });
}

void ConditionDataManager::clearAll() {
    conditionList_.clear();
    // Still marked as loaded: initList afterwards keeps the empty list instead of drawing a new
    // patient.
    hasList_ = true;
    adviceImgId_ = 0;
    adviceTxtId_ = 0;
}

engine::Array<ConditionData> ConditionDataManager::sortedCopy() const {
    // The copy has its own order but shares the records, so conditionList_ keeps its order. Equal
    // ids stay in list order because the sort is stable.
    engine::Array<ConditionData> sorted = conditionList_;
    std::stable_sort(sorted.begin(), sorted.end(),
                     [](const auto& a, const auto& b) { return compare(a.get(), b.get()); });
    return sorted;
}

int ConditionDataManager::getTemperature() const {
    int remembered = 0;
    for (const auto& condition : sortedCopy()) {
        if (condition->getClearFlag()) {
            continue;
        }
        // The first abnormal reading wins, else the last uncured one stays: 60, 80, 40 gives 80,
        // while 50, 70 gives 70.
        remembered = condition->getTemperature();
        if (isAbnormalTemperature(remembered)) {
            break;
        }
    }
    // Reached with 0 when nothing is uncured, which reads as 60. Other values under 40 also become
    // 60, and those over 80 are cut to 80.
    if (remembered < 40) {
        return 60;
    }
    return std::min(remembered, 80);
}

int ConditionDataManager::getFaceNo() const {
    for (const auto& condition : sortedCopy()) {
        // Face 1 is the default, so a complaint with it does not hide another face further down
        // the order.
        if (!condition->getClearFlag() && condition->getFaceId() != 1) {
            return condition->getFaceId();
        }
    }
    return 1;
}

int ConditionDataManager::getMouthNo() const {
    for (const auto& condition : sortedCopy()) {
        if (!condition->getClearFlag()) {
            // Unlike getFaceNo, this takes the first uncured complaint whatever its value.
            return condition->getMouthId();
        }
    }
    return 1;
}

bool ConditionDataManager::hasUncured(int diseaseId) const {
    return std::any_of(conditionList_.begin(), conditionList_.end(), [&](const auto& condition) {
        return condition->getDiseaseId() == diseaseId && !condition->getClearFlag();
    });
}

bool ConditionDataManager::checkJyuketu() const {
    return hasUncured(DiseaseId::kRedEyes);
}

bool ConditionDataManager::checkMonomorai() const {
    return hasUncured(DiseaseId::kStye);
}

int ConditionDataManager::checkKossetu() const {
    // With both arms broken and uncured, the one that comes first in the list decides the result.
    for (const auto& condition : conditionList_) {
        if (condition->getClearFlag()) {
            continue;
        }
        if (condition->getDiseaseId() == DiseaseId::kBrokenLeftArm) {
            return 2;
        }
        if (condition->getDiseaseId() == DiseaseId::kBrokenRightArm) {
            return 1;
        }
    }
    return 0;
}

bool ConditionDataManager::healJudge(int sceneId, int treatId, int diseaseId, bool) const {
    return std::any_of(conditionList_.begin(), conditionList_.end(), [&](const auto& condition) {
        // All three ids have to match on the same record. The clear flag is not looked at, so a
        // cured complaint still matches.
        return condition->getSceneId() == sceneId && condition->getTreatId() == treatId &&
               condition->getDiseaseId() == diseaseId;
    });
}
