/*
 * Builds the clinic room for a test and drives it to the states that tests start from. SetUp
 * brings the shared singletons, caches and random seeds to a known state; enterRoom then draws the
 * visit and pushes the scene, and startExamination steps past the note. The room and note pointers
 * found on the way stay in the fixture for later calls, so enterRoom has to come before
 * waitForNote, startExamination and tapTab.
 */
#include "ClinicTestSupport.h"

#include <cmath>

#include "PackagedTree.h"
#include "app/AbstractScene.h"
#include "app/Common.h"
#include "clinic/ClinicRoomLayer.h"
#include "clinic/ClinicRoomScene.h"
#include "data/ConditionDataManager.h"
#include "data/DataManager.h"
#include "engine/audio/AudioEngine.h"
#include "engine/io/FileUtils.h"
#include "engine/platform/Language.h"
#include "engine/platform/Random.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/scene/TextureCache.h"
#include "engine/ui/MenuItem.h"
#include "overlays/NoteHeathPopupLayer.h"

namespace clinictest {

void ClinicTest::SetUp() {
    AbstractScene::clearSceneList();
    HeadlessFixture::SetUp();
    engine::FileUtils::instance().reset();
    PackagedTree::use();
    engine::Language::setOverride(engine::Language::Other);
    Common::resetCachesForTests();
    engine::TextureCache::instance().removeAll();
    engine::Random::srand48(1);
    engine::Random::seedSecure(1);
    AnalyticsLog::instance().clear();
    DataManager* store = DataManager::shareDataManager();
    store->resetAll();
    store->clearAllCharacter();
}

void ClinicTest::TearDown() {
    AbstractScene::clearSceneList();
    HeadlessFixture::TearDown();
    DataManager* store = DataManager::shareDataManager();
    store->resetAll();
    store->setConditionDataManager(nullptr);
    store->setMedicalNoteData(nullptr);
    // The pattern index is static and outlives the fixture, so the value enterRoom set is replaced
    // here before another test can inherit it.
    ConditionDataManager::setFixedPatternIndex(-1);
    engine::Random::unseedSecure();
    engine::Language::setOverride(std::nullopt);
    Common::resetCachesForTests();
}

ClinicRoomLayer* ClinicTest::enterRoom(int character, int pattern) {
    ConditionDataManager::setFixedPatternIndex(pattern);
    DataManager* store = DataManager::shareDataManager();
    store->initConditionManager();
    store->setCharSelected(static_cast<Character>(character));
    scene_ = ClinicRoomScene::scene();
    AbstractScene::pushSceneWithTransition(scene_, TransitionNone);
    room_ = scene_->getRoom();
    clearAudio();
    return room_;
}

NoteHeathPopupLayer* ClinicTest::waitForNote() {
    // Steps only the frames left on the director's counter: at frame 10 that is 320. Call it
    // before frame 330 has passed, or the difference turns negative.
    stepFrames(kNoteFrame - static_cast<int>(engine::Director::instance().getFrameCount()));
    note_ = room_->getMedicalNote();
    return note_;
}

void ClinicTest::startExamination() {
    if (note_ == nullptr) {
        waitForNote();
    }
    while (note_->getBalloon() == nullptr) {
        stepFrames(1);
    }
    stepFrames(framesOf(0.5));  // the balloon's pop
    tapNode(note_->getBalloon());
    stepFrames(framesOf(1.0));
}

void ClinicTest::tapTab() {
    tapNode(note_->getSheetButton());
    stepFrames(framesOf(0.8));
}

void ClinicTest::showAlone(engine::Node* node) {
    engine::Scene* scene = engine::Scene::create();
    scene->addChild(node);
    engine::Director::instance().runWithScene(scene);
    stepFrames(1);
}

void ClinicTest::examineWith(int character, int pattern) {
    enterRoom(character, pattern);
    startExamination();
    stepFrames(framesOf(1.5));
    // Cleared a second time, because enterRoom's own clearing came before the sounds of the
    // examination.
    clearAudio();
}

void ClinicTest::restart() {
    TearDown();
    SetUp();
    // TearDown leaves these pointers as they were. A stale note_ would make startExamination skip
    // waitForNote and use the previous run's note.
    scene_ = nullptr;
    room_ = nullptr;
    note_ = nullptr;
}

int ClinicTest::framesOf(double seconds) {
    // Rounding keeps a product just below a whole number from losing a frame; 0.45 s gives 27.
    return static_cast<int>(std::lround(seconds * 60));
}

void ClinicTest::clearAudio() {
    engine::AudioEngine::instance().clearEventLog();
}

std::vector<std::string> ClinicTest::analytics() {
    return AnalyticsLog::instance().lines();
}

}  // namespace clinictest
