/*
 * Fills one complaint record from a ten-number row and writes it out as JSON.
 */
#include "data/ConditionData.h"

#include "engine/core/Create.h"

ConditionData* ConditionData::create() {
    return engine::create<ConditionData>();
}

bool ConditionData::init() {
    const int zeros[10] = {};
    setColumns(zeros);
    // setColumns leaves the cured flag alone, so it is reset separately.
    clearFlag_ = false;
    return true;
}

// The reference to an array of exactly ten makes the compiler reject a row of another length. The
// order must match the columns of the disease file.
void ConditionData::setColumns(const int (&columns)[10]) {
    diseaseId_ = columns[0];
    faceId_ = columns[1];
    note1Id_ = columns[2];
    note2Id_ = columns[3];
    treatId_ = columns[4];
    temperature_ = columns[5];
    sceneId_ = columns[6];
    areaId_ = columns[7];
    xrayId_ = columns[8];
    mouthId_ = columns[9];
}

nlohmann::json ConditionData::toJson() const {
    return {{"diseaseId", diseaseId_}, {"faceId", faceId_},   {"note1Id", note1Id_},
            {"note2Id", note2Id_},     {"treatId", treatId_}, {"temperature", temperature_},
            {"sceneId", sceneId_},     {"areaId", areaId_},   {"xrayId", xrayId_},
            {"mouthId", mouthId_},     {"clear", clearFlag_}};
}
