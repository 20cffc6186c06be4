#include "ZoomSheetStage.h"

#include "StoreVisit.h"
#include "characters/AbstractCharacter.h"
#include "characters/CharacterFactory.h"
#include "clinic/ClinicCodes.h"
#include "data/DataManager.h"
#include "engine/scene/ColorLayer.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "zoom/CharacterZoomLayer.h"

namespace {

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

void showPart(CharacterZoomLayer* view, AbstractCharacter* patient, int part, bool xray) {
    switch (part) {
        case ZoomPartEye:
            view->zoomEyeCharacter(patient->createEyeZoomChar(), true);
            break;
        case ZoomPartMouth:
            view->zoomMouthCharacter(patient->createMouseZoomChar(),
                                     patient->createMouseZoomCharBg());
            break;
        case ZoomPartRightArm:
            view->zoomHand(patient->createRightArmZoomChar(),
                           xray ? "dia_bakimg_arm2_2.png" : "dia_bakimg_arm2_1.png", part);
            break;
        case ZoomPartLeftArm:
            view->zoomHand(patient->createLeftArmZoomChar(),
                           xray ? "dia_bakimg_arm1_2.png" : "dia_bakimg_arm1_1.png", part);
            break;
        default:
            view->zoomBody(patient->createDiaZoomChar(),
                           xray ? "dia_zoom_int_4.png" : "dia_zoom_int_3.png");
            break;
    }
}

}  // namespace

ZoomSheetStage ZoomSheetStage::open(int character, int disease, int part, bool xray,
                                    const engine::Color4B* backdrop) {
    admit(character, disease, xray);
    ZoomSheetStage stage;
    stage.scene = engine::Scene::create();
    if (backdrop != nullptr) {
        stage.scene->addChild(engine::ColorLayer::create(*backdrop));
    }
    stage.patient = CharacterFactory::create(character);
    keptAlive().emplace_back(stage.patient);
    stage.view = CharacterZoomLayer::layer();
    stage.view->setCharacterNumber(static_cast<Character>(character));
    stage.view->addBg();
    stage.scene->addChild(stage.view, 2);
    engine::Director::instance().runWithScene(stage.scene);
    showPart(stage.view, stage.patient, part, xray);
    return stage;
}

void ZoomSheetStage::releaseAll() {
    keptAlive().clear();
}
