#pragma once

#include <string>
#include <vector>

#include "HeadlessFixture.h"
#include "characters/AbstractCharacter.h"
#include "engine/scene/Scene.h"

namespace chartest {

// One complaint of the visit given to the patient: where and what.
struct Complaint {
    int sceneId;
    int diseaseId;
};

// Device-free clinic floor for one patient: the real picture sizes from the
// packaged resource tree, virtual time, the settings store set to a visit
// with the given complaints, and the patient standing in a running scene.
class CharacterTest : public HeadlessFixture {
  protected:
    void SetUp() override;
    void TearDown() override;

    // Starts a visit with these complaints for patient `character` and puts
    // that patient on the floor; X-ray mode as given.
    AbstractCharacter* enter(int character, const std::vector<Complaint>& complaints = {},
                             bool xray = false);
    // Stops the idle loop so that a test decides which moves run.
    void holdStill();
    // Steps whole frames until at least `seconds` of virtual time have passed.
    void step(float seconds);
    // The condition of the visit with that disease id (first one).
    ConditionData* condition(int diseaseId) const;
    void setXRay(bool on);

    engine::Scene* scene_ = nullptr;
    AbstractCharacter* character_ = nullptr;
};

// "chara%d_x.png" for picture set n.
std::string pictureOf(const char* format, int set);
// The picture a part shows now ("" for none).
std::string pictureOf(const engine::Sprite* part);

}  // namespace chartest
