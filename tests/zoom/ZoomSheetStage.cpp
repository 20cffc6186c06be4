/*
 * Builds a running scene with one patient and one zoom view for a screenshot. Both ways of opening
 * share stage(), which fills the store, creates the patient and starts the scene, and only then is
 * the part opened. Visits, notes and patients collect in one list until releaseAll().
 */
#include "ZoomSheetStage.h"

#include "StoreVisit.h"
#include "ZoomOpening.h"
#include "characters/AbstractCharacter.h"
#include "characters/CharacterFactory.h"
#include "data/DataManager.h"
#include "engine/scene/ColorLayer.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "zoom/CharacterZoomLayer.h"

namespace {

// Created on first use and shared by all stages. Each stage adds three entries, so 50 stages leave
// 150.
engine::Array<engine::Ref>& keptAlive() {
    static engine::Array<engine::Ref> kept;
    return kept;
}

// The store holds a visit with the one complaint `disease`; the sheet keeps it, and the
// note, as long as the patients built for it.
void admit(int character, int disease, bool xray) {
    DataManager* store = DataManager::shareDataManager();
    store->setIsXRay(xray);
    keptAlive().emplace_back(StoreVisit::admit(character, StoreVisit::fromDiseaseTable({disease})));
    keptAlive().emplace_back(store->getMedicalNoteData());
}

// The store is filled first because the patient is built for the visit it holds. The backdrop goes
// in without a z-order and the view at 2, which keeps the view on top.
ZoomSheetStage stage(int character, int disease, bool xray, const engine::Color4B* backdrop) {
    admit(character, disease, xray);
    ZoomSheetStage made;
    made.scene = engine::Scene::create();
    if (backdrop != nullptr) {
        made.scene->addChild(engine::ColorLayer::create(*backdrop));
    }
    made.patient = CharacterFactory::create(character);
    keptAlive().emplace_back(made.patient);
    made.view = CharacterZoomLayer::layer();
    made.view->setCharacterNumber(static_cast<Character>(character));
    made.view->addBg();
    made.scene->addChild(made.view, 2);
    engine::Director::instance().runWithScene(made.scene);
    return made;
}

}  // namespace

// The same `xray` goes to the store and to the opening, so the two agree.
ZoomSheetStage ZoomSheetStage::open(int character, int disease, int part, bool xray,
                                    const engine::Color4B* backdrop) {
    ZoomSheetStage s = stage(character, disease, xray, backdrop);
    zoomtest::openPart(s.view, s.patient, part, xray);
    return s;
}

ZoomSheetStage ZoomSheetStage::openForTreatment(int character, int disease, int part) {
    ZoomSheetStage s = stage(character, disease, false, nullptr);
    zoomtest::openPartForTreatment(s.view, s.patient, part, false);
    return s;
}

// Call it after the last stage is finished with, since the list then no longer holds their
// patients.
void ZoomSheetStage::releaseAll() {
    keptAlive().clear();
}
