/*
 * Holds the state that screens share and swaps in fresh records for each visit.
 * initConditionManager builds a condition list and a note derived from it, and the setters pass
 * whatever they replace to retire, so pointers held by living scenes stay valid. resetAll ends a
 * visit by emptying the list in place, while the clear marks last until clearAllCharacter. Volume
 * changes go to the settings store and to memory together.
 */
#include "data/DataManager.h"

#include "app/AbstractScene.h"
#include "app/NativeCodeLauncher.h"
#include "app/Stringify.h"
#include "engine/io/SettingsStore.h"
#include "engine/platform/StateDump.h"

DataManager* DataManager::shareDataManager() {
    // Never released: the store lives as long as the process.
    static DataManager* instance = [] {
        // init runs inside the static initialiser, so no caller can get the instance before its
        // flags are set.
        auto* manager = new DataManager();
        manager->init();
        return manager;
    }();
    return instance;
}

void DataManager::setConditionDataManager(ConditionDataManager* value) {
    // Setting the record that is already current must not retire it, or it would take a place
    // among the earlier ones. The old record is retired before the assignment below drops this
    // reference to it.
    if (conditionDataManager_ && conditionDataManager_.get() != value) {
        retire(conditionDataManager_.get());
    }
    conditionDataManager_ = value;
}

void DataManager::setMedicalNoteData(MedicalNoteData* value) {
    if (medicalNoteData_ && medicalNoteData_.get() != value) {
        retire(medicalNoteData_.get());
    }
    medicalNoteData_ = value;
}

// A replaced record lives on for the scenes alive now, which may point at
// it, and until the next visit replaces its successor (for whoever read it
// outside a scene); then it goes, so records do not pile up over a session.
void DataManager::retire(engine::Ref* record) {
    for (AbstractScene* scene : AbstractScene::sceneList()) {
        scene->keepAlive(record);
    }
    earlierVisits_.emplace_back(record);
    constexpr size_t kRecordsPerVisit = 2;
    // A visit retires its list and then its note. With list 1 and note 1 stored, retiring list 2
    // drops list 1, and retiring note 2 drops note 1, which leaves exactly the pair of visit 2.
    while (earlierVisits_.size() > kRecordsPerVisit) {
        earlierVisits_.erase(earlierVisits_.begin());
    }
}

bool DataManager::init() {
    clearAllCharacter();
    resetVisitFlags();
    return true;
}

void DataManager::resetVisitFlags() {
    isXRay_ = false;
    isClickXRay_ = false;
    isCheckHealMoveXray_ = false;
    isCheckMoving_ = false;
    isAllowTouchScreen_ = false;
    charConditionStatus_ = StatusNone;
}

void DataManager::saveBgmVolume(float volume) {
    auto& store = engine::SettingsStore::instance();
    // The value is stored as text and flushed at once, so it does not wait for a later write.
    store.setString(kBgmVolumeKey, stringify(volume));
    store.flush();
    bgmVolume_ = volume;
}

void DataManager::saveSeVolume(float volume) {
    auto& store = engine::SettingsStore::instance();
    store.setString(kSeVolumeKey, stringify(volume));
    store.flush();
    seVolume_ = volume;
}

void DataManager::saveCharacterFlag(int character) {
    const int position = characterScreenPosition(character);
    // Position 0 means the character has no place on the screen. Positions count from 1 and the
    // array from 0, so position 3 sets charClearFlag_[2].
    if (position != 0) {
        charClearFlag_[position - 1] = 1;
    }
}

int DataManager::getCharClearFlag(int position) const {
    return position >= 1 && position <= 7 ? charClearFlag_[position - 1] : 0;
}

bool DataManager::checkAllDone() const {
    for (int flag : charClearFlag_) {
        // Only the exact value 1 counts as done, so any other number put in through a setter keeps
        // the result false.
        if (flag != 1) {
            return false;
        }
    }
    return true;
}

void DataManager::clearAllCharacter() {
    for (int& flag : charClearFlag_) {
        flag = 0;
    }
}

void DataManager::initConditionManager() {
    ConditionDataManager* conditions = ConditionDataManager::create();
    // Storing the new manager first gives it an owner, since create returns it autoreleased.
    setConditionDataManager(conditions);
    // The draw has to come before the note is filled: both getAllList and getNoteList read the
    // drawn list, and an empty one would leave the note without complaints.
    conditions->initList();
    MedicalNoteData* note = MedicalNoteData::create();
    setMedicalNoteData(note);
    note->setAllCheckResult(conditions->getAllList());
    note->setCheckItem(conditions->getNoteList());
    note->setEarResult();
}

void DataManager::clearConditionManager() {
    // The manager itself stays in place, so pointers to it remain usable and see an empty list.
    // Before the first visit there is nothing to clear.
    if (conditionDataManager_) {
        conditionDataManager_->clearAll();
    }
}

void DataManager::resetAll() {
    // The medical note is not touched here and keeps its findings until the next
    // initConditionManager replaces it.
    resetVisitFlags();
    clearConditionManager();
}

void DataManager::setGATrackView(const std::string& view) {
    NativeCodeLauncher::trackView(view);
}

void DataManager::setGATrackEvent(const std::string& category, const std::string& action,
                                  const std::string& label, int value) {
    NativeCodeLauncher::trackEvent(category, action, label, value);
}

nlohmann::json DataManager::dumpState() const {
    nlohmann::json store;
    store["charSelected"] = static_cast<int>(charSelected_);
    for (int position = 1; position <= 7; ++position) {
        store["charClearFlag" + std::to_string(position)] = charClearFlag_[position - 1];
    }
    store["isXRay"] = isXRay_;
    store["isClickXRay"] = isClickXRay_;
    store["isCheckHealMoveXray"] = isCheckHealMoveXray_;
    store["isCheckMoving"] = isCheckMoving_;
    store["isAllowTouchScreen"] = isAllowTouchScreen_;
    store["charConditionStatus"] = static_cast<int>(charConditionStatus_);
    store["adviceImgId"] = conditionDataManager_ ? conditionDataManager_->getAdviceImgId() : 0;
    store["adviceTxtId"] = conditionDataManager_ ? conditionDataManager_->getAdviceTxtId() : 0;
    // Set to an array up front, so the key is present and holds an empty list even before the
    // first visit. The note below is null in that case.
    store["conditions"] = nlohmann::json::array();
    if (conditionDataManager_) {
        for (const auto& condition : conditionDataManager_->getAllList()) {
            store["conditions"].push_back(condition->toJson());
        }
    }
    store["note"] = medicalNoteData_ ? medicalNoteData_->toJson() : nlohmann::json();
    return store;
}

void registerStoreDumpSection() {
    // The lambda looks the store up when a dump is taken, so registering does not create the
    // instance.
    engine::StateDump::instance().registerSection(
        "store", [] { return DataManager::shareDataManager()->dumpState(); });
}
