/*
 * Sets up the world the zoom tests run in and reads results back from it. SetUp fixes the random
 * seeds and starts a fresh scene; visit then fills the shared data store and creates the patient,
 * so it has to run before a zoom picture is asked for. The body zooms made here take their picture
 * from that patient, while finding and cured look up results in the same store. The store outlives
 * a single test, which is why TearDown resets it.
 */
#include "ZoomTestSupport.h"

#include <algorithm>
#include <cmath>

#include "PackagedTree.h"
#include "StoreVisit.h"
#include "characters/AbstractCharacter.h"
#include "characters/CharacterFactory.h"
#include "data/ConditionDataManager.h"
#include "data/DataManager.h"
#include "data/DiseaseRow.h"
#include "data/MedicalNoteData.h"
#include "engine/audio/AudioEngine.h"
#include "engine/platform/Random.h"
#include "engine/scene/Director.h"
#include "zoom/BodyZoom.h"

namespace zoomtest {

void ZoomTest::SetUp() {
    HeadlessFixture::SetUp();
    PackagedTree::use();
    // Fixed seeds for both generators, so that random choices repeat from run to run.
    engine::Random::srand48(3);
    engine::Random::seedSecure(3);
    scene_ = engine::Scene::create();
    engine::Director::instance().runWithScene(scene_);
}

void ZoomTest::TearDown() {
    // patient_ only borrows what patientRef_ owns, so both are dropped together, before the base
    // fixture shuts down.
    patient_ = nullptr;
    patientRef_.reset();
    HeadlessFixture::TearDown();
    DataManager* store = DataManager::shareDataManager();
    store->resetAll();
    store->setIsXRay(false);
    store->setConditionDataManager(nullptr);
    store->setMedicalNoteData(nullptr);
    engine::Random::unseedSecure();
}

void ZoomTest::visit(int character, const std::vector<int>& diseaseIds, bool xray) {
    DataManager* store = DataManager::shareDataManager();
    store->resetAll();
    store->setIsXRay(xray);
    StoreVisit::admit(character, StoreVisit::fromDiseaseTable(diseaseIds));
    // Only its zoom pictures are needed: kept off the scene, it stays still.
    patientRef_ = CharacterFactory::create(character);
    patient_ = patientRef_.get();
    // Cleared last, so that sounds logged while the visit was being set up stay out of a test's
    // counts.
    engine::AudioEngine::instance().clearEventLog();
}

void ZoomTest::setXRay(bool on) {
    DataManager::shareDataManager()->setIsXRay(on);
}

engine::Sprite* ZoomTest::zoomPicture(int part) {
    switch (part) {
        case Eyes:
            return patient_->createEyeZoomChar();
        case Mouth:
            return patient_->createMouseZoomChar();
        case RightOfScreenArm:
            return patient_->createRightArmZoomChar();
        case LeftOfScreenArm:
            return patient_->createLeftArmZoomChar();
        default:
            return patient_->createDiaZoomChar();
    }
}

BodyZoom* ZoomTest::showBodyZoom(int part) {
    BodyZoom* zoom = BodyZoom::create(zoomPicture(part));
    switch (part) {
        case Eyes:
            zoom->showEyeZoom("chara1_eye1_2.png");
            break;
        case Mouth:
            zoom->showMouthZoom(true);
            break;
        case RightOfScreenArm:
        case LeftOfScreenArm:
            zoom->showHandIll(false, part == RightOfScreenArm);
            break;
        default:
            zoom->showBodyZoom(false, true);
            break;
    }
    scene_->addChild(zoom);
    return zoom;
}

int ZoomTest::finding(int part, bool xray, bool gut) const {
    const MedicalNoteData* note = DataManager::shareDataManager()->getMedicalNoteData();
    switch (part) {
        case Eyes:
            return xray ? note->getEye_x() : note->getEye();
        case Mouth:
            return xray ? note->getMouth_x() : note->getMouth();
        case RightOfScreenArm:
            return xray ? note->getLeft_hand_x() : note->getLeft_hand();
        case LeftOfScreenArm:
            return xray ? note->getRight_hand_x() : note->getRight_hand();
        default:
            if (gut) {
                return xray ? note->getGuts_x() : note->getGuts();
            }
            return xray ? note->getStomach_x() : note->getStomach();
    }
}

void ZoomTest::step(double seconds) {
    // The small allowance absorbs rounding in the division: a quotient of 30.0000001 gives 30
    // frames rather than 31, while 30.4 still gives 31.
    stepFrames(static_cast<int>(std::ceil(seconds / kFrame - 1e-3)));
}

// The first condition with this id decides; an id that is not in the visit's list counts as not
// cured.
bool ZoomTest::cured(int diseaseId) const {
    for (const auto& c : DataManager::shareDataManager()->getConditionDataManager()->getAllList()) {
        if (c->getDiseaseId() == diseaseId) {
            return c->getClearFlag();
        }
    }
    return false;
}

int examined(int before) {
    // 1 becomes 0 and 3 becomes 2; other values, 0 and 2 among them, come back unchanged.
    return before == 1 ? 0 : before == 3 ? 2 : before;
}

// Reads the table anew on each call, matching the id in column 0 and returning column 6; an
// unknown id gives 0.
int sceneOf(int diseaseId) {
    for (const auto& row : DiseaseRow::readAll(ConditionDataManager::kDiseaseFile)) {
        if (row.columns[0] == diseaseId) {
            return row.columns[6];
        }
    }
    return 0;
}

}  // namespace zoomtest
