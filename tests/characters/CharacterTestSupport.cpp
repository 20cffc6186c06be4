/*
 * Puts a fresh patient into a headless scene and lets a test move time forward by hand. SetUp
 * builds the scene, then enter writes the complaints and the X-ray flag into the shared
 * DataManager before it creates the patient, whose look depends on them. step turns seconds into
 * frames, and TearDown empties the store because it outlives the test.
 */
#include "CharacterTestSupport.h"

#include <cmath>

#include "PackagedTree.h"
#include "StoreVisit.h"
#include "characters/CharacterFactory.h"
#include "data/ConditionDataManager.h"
#include "data/DataManager.h"
#include "data/MedicalNoteData.h"
#include "engine/audio/AudioEngine.h"
#include "engine/core/AutoreleasePool.h"
#include "engine/platform/Random.h"
#include "engine/scene/Director.h"

namespace chartest {

void CharacterTest::SetUp() {
    HeadlessFixture::SetUp();
    PackagedTree::use();
    engine::Random::srand48(7);
    scene_ = engine::Scene::create();
    engine::Director::instance().runWithScene(scene_);
}

void CharacterTest::TearDown() {
    HeadlessFixture::TearDown();
    DataManager* store = DataManager::shareDataManager();
    store->resetAll();
    store->setIsXRay(false);
    store->setConditionDataManager(nullptr);
    store->setMedicalNoteData(nullptr);
}

AbstractCharacter* CharacterTest::enter(int character, const std::vector<Complaint>& complaints,
                                        bool xray) {
    DataManager* store = DataManager::shareDataManager();
    store->resetAll();
    store->setIsXRay(xray);
    engine::Array<ConditionData> list;
    for (const auto& c : complaints) {
        list.emplace_back(StoreVisit::complaint(c.sceneId, c.diseaseId));
    }
    StoreVisit::admit(character, list);

    character_ = CharacterFactory::create(character);
    if (character_ != nullptr) {
        character_->setPosition(240, 300);
        scene_->addChild(character_, 1);
    }
    // Sounds made while the patient was being built must not count as effects of the test.
    engine::AudioEngine::instance().clearEventLog();
    return character_;
}

void CharacterTest::holdStill() {
    character_->stopAllActions();
}

void CharacterTest::step(float seconds) {
    // Taking off 1e-3 keeps rounding noise from adding a frame: 12.0004 gives 12, not 13.
    stepFrames(static_cast<int>(std::ceil(seconds / kFrame - 1e-3)));
}

ConditionData* CharacterTest::condition(int diseaseId) const {
    for (const auto& c : DataManager::shareDataManager()->getConditionDataManager()->getAllList()) {
        // The scene id is not compared, so the first complaint with this disease id wins.
        if (c->getDiseaseId() == diseaseId) {
            return c.get();
        }
    }
    return nullptr;
}

void CharacterTest::setXRay(bool on) {
    DataManager::shareDataManager()->setIsXRay(on);
}

std::string pictureOf(const char* format, int set) {
    std::string name = format;
    // The format must contain %d, otherwise find gives npos and replace throws.
    name.replace(name.find("%d"), 2, std::to_string(set));
    return name;
}

std::string pictureOf(const engine::Sprite* part) {
    return part != nullptr ? part->pictureName() : std::string();
}

}  // namespace chartest
