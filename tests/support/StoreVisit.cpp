/*
 * Builds complaints and installs them as the current visit. Complaints come either from whole
 * table rows or from just a scene and disease id, and admit() gives the same list to the visit and
 * to its note, so the two agree on what the patient has.
 */
#include "StoreVisit.h"

#include "data/Character.h"
#include "data/ConditionDataManager.h"
#include "data/DataManager.h"
#include "data/DiseaseRow.h"
#include "data/MedicalNoteData.h"

engine::Array<ConditionData> StoreVisit::fromDiseaseTable(const std::vector<int>& diseaseIds) {
    engine::Array<ConditionData> list;
    const auto rows = DiseaseRow::readAll(ConditionDataManager::kDiseaseFile);
    for (int id : diseaseIds) {
        // The result follows the order of diseaseIds, not of the table: {9, 2} puts 9 first. An id
        // given twice is added twice, as is one matching two rows.
        for (const auto& row : rows) {
            if (row.columns[0] == id) {
                ConditionData* condition = ConditionData::create();
                condition->setColumns(row.columns);
                list.emplace_back(condition);
            }
        }
    }
    return list;
}

ConditionData* StoreVisit::complaint(int sceneId, int diseaseId) {
    ConditionData* condition = ConditionData::create();
    condition->setSceneId(sceneId);
    condition->setDiseaseId(diseaseId);
    return condition;
}

ConditionDataManager* StoreVisit::admit(int character,
                                        const engine::Array<ConditionData>& complaints) {
    DataManager* store = DataManager::shareDataManager();
    store->setCharSelected(static_cast<Character>(character));
    ConditionDataManager* visit = ConditionDataManager::create();
    visit->setCondition_list(complaints);
    store->setConditionDataManager(visit);
    MedicalNoteData* note = MedicalNoteData::create();
    note->setAllCheckResult(complaints);
    store->setMedicalNoteData(note);
    return visit;
}
