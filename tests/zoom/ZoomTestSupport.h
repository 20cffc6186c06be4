#pragma once

#include <string>
#include <vector>

#include "HeadlessFixture.h"
#include "ZoomComplaints.h"
#include "characters/AbstractCharacter.h"
#include "engine/core/RefPtr.h"
#include "engine/scene/Scene.h"

class BodyZoom;
class MedicalNoteData;

namespace zoomtest {

// Device-free zoom views: the packaged pictures and tables, virtual time, a
// visit whose complaints are real rows of the disease table, the patient
// whose zoom pictures the views show, and a running scene to put them in.
class ZoomTest : public HeadlessFixture {
  protected:
    void SetUp() override;
    void TearDown() override;

    // A visit of patient `character` with these disease ids, X-ray as given.
    void visit(int character, const std::vector<int>& diseaseIds, bool xray = false);
    void setXRay(bool on);
    // The patient's zoom picture of `part` for the current X-ray mode.
    engine::Sprite* zoomPicture(int part);
    // A body zoom of `part` shown the way its view shows it, in the scene.
    BodyZoom* showBodyZoom(int part);
    // The note's finding of zoom part `part` (arms crosswise, as the note
    // keeps them), normal or X-ray; for the body `gut` picks the gut.
    int finding(int part, bool xray, bool gut = false) const;
    // Steps whole frames until at least `seconds` of virtual time have passed.
    void step(double seconds);
    bool cured(int diseaseId) const;

    engine::Scene* scene_ = nullptr;
    AbstractCharacter* patient_ = nullptr;
    engine::RefPtr<AbstractCharacter> patientRef_;
};

// The scene id of the condition list in which a disease id is found.
int sceneOf(int diseaseId);

// Examining a part turns a finding of "not yet examined" into "examined".
int examined(int before);

}  // namespace zoomtest
