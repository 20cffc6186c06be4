#pragma once

#include <vector>

#include "data/ConditionData.h"
#include "engine/core/Array.h"

class ConditionDataManager;

// A visit put straight into the game's store (DataManager), as the waiting room leaves it:
// the patient class picked, the complaints, and the medical note that lists them. The store
// keeps the visit and the note alive; the X-ray mode is the caller's.
class StoreVisit {
  public:
    // Complaints by disease id, each with the rest of its row of the disease table (the
    // scene it shows in, its treatments); an id with no row gives no complaint.
    static engine::Array<ConditionData> fromDiseaseTable(const std::vector<int>& diseaseIds);
    // One complaint by scene and disease id alone.
    static ConditionData* complaint(int sceneId, int diseaseId);
    // The store's visit: patient class `character` with `complaints`. Returns the visit.
    static ConditionDataManager* admit(int character,
                                       const engine::Array<ConditionData>& complaints);
};
