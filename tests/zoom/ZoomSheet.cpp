// Screenshots of every zoom view, drawn headless with the SDL renderer: each
// complaint of each view, normal and X-ray, at home and scrolled, over a
// magenta backdrop so that any gap the view leaves shows at once.
//
//   zoom_sheet OUTDIR [WIDTHxHEIGHT] [RESOURCE_ROOT]
//
// Writes OUTDIR/<disease>_<normal|xray>_<home|scrolled>.png.

#include <cstdio>
#include <filesystem>
#include <string>

#include "ZoomComplaints.h"
#include "app/ResourceManager.h"
#include "characters/AbstractCharacter.h"
#include "characters/CharacterFactory.h"
#include "data/ConditionDataManager.h"
#include "data/DataManager.h"
#include "data/DiseaseRow.h"
#include "data/MedicalNoteData.h"
#include "engine/io/FileUtils.h"
#include "engine/platform/sdl/ShellOptions.h"
#include "engine/platform/sdl/ShellSession.h"
#include "engine/render/sdl/SdlRenderer.h"
#include "engine/scene/ColorLayer.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "zoom/CharacterZoomLayer.h"

namespace {

constexpr float kFrame = 1.0f / 60;
engine::Array<engine::Ref> keepAlive;

void admit(int character, int disease, bool xray) {
    DataManager* store = DataManager::shareDataManager();
    store->setCharSelected(static_cast<Character>(character));
    store->setIsXRay(xray);
    engine::Array<ConditionData> list;
    for (const auto& row : DiseaseRow::readAll(ConditionDataManager::kDiseaseFile)) {
        if (row.columns[0] == disease) {
            ConditionData* condition = ConditionData::create();
            condition->setColumns(row.columns);
            list.emplace_back(condition);
        }
    }
    ConditionDataManager* visit = ConditionDataManager::create();
    visit->setCondition_list(list);
    MedicalNoteData* note = MedicalNoteData::create();
    note->setAllCheckResult(list);
    keepAlive.emplace_back(visit);
    keepAlive.emplace_back(note);
    store->setConditionDataManager(visit);
    store->setMedicalNoteData(note);
}

void open(CharacterZoomLayer* view, AbstractCharacter* patient, int part, bool xray) {
    switch (part) {
        case zoomtest::Eyes:
            view->zoomEyeCharacter(patient->createEyeZoomChar(), true);
            break;
        case zoomtest::Mouth:
            view->zoomMouthCharacter(patient->createMouseZoomChar(),
                                     patient->createMouseZoomCharBg());
            break;
        case zoomtest::RightOfScreenArm:
            view->zoomHand(patient->createRightArmZoomChar(),
                           xray ? "dia_bakimg_arm2_2.png" : "dia_bakimg_arm2_1.png", part);
            break;
        case zoomtest::LeftOfScreenArm:
            view->zoomHand(patient->createLeftArmZoomChar(),
                           xray ? "dia_bakimg_arm1_2.png" : "dia_bakimg_arm1_1.png", part);
            break;
        default:
            view->zoomBody(patient->createDiaZoomChar(),
                           xray ? "dia_zoom_int_4.png" : "dia_zoom_int_3.png");
            break;
    }
}

void run(float seconds) {
    for (float t = 0; t < seconds; t += kFrame) {
        engine::Director::instance().mainLoop(kFrame, false);
    }
}

bool shoot(engine::ShellSession& session, const std::string& path) {
    engine::Director::instance().drawScene();
    std::string error;
    if (!session.renderer().saveScreenshot(path, error)) {
        std::fprintf(stderr, "%s: %s\n", path.c_str(), error.c_str());
        return false;
    }
    return true;
}

bool shootComplaint(engine::ShellSession& session, const zoomtest::Shown& shown, bool xray,
                    const std::string& dir) {
    const int character = shown.disease % 7 + 1;
    admit(character, shown.disease, xray);
    engine::Scene* scene = engine::Scene::create();
    scene->addChild(engine::ColorLayer::create(engine::Color4B{255, 0, 255, 255}));
    AbstractCharacter* patient = CharacterFactory::create(character);
    keepAlive.emplace_back(patient);
    CharacterZoomLayer* view = CharacterZoomLayer::layer();
    view->setCharacterNumber(static_cast<Character>(character));
    view->addBg();
    scene->addChild(view, 2);
    engine::Director::instance().runWithScene(scene);
    open(view, patient, shown.part, xray);
    run(1.5f);
    const std::string name =
        dir + "/" + std::to_string(shown.disease) + (xray ? "_xray" : "_normal");
    bool ok = shoot(session, name + "_home.png");
    if (view->getArrow() != nullptr) {
        view->scrollScreen(shown.part == zoomtest::Body);
        run(1.0f);
        ok = shoot(session, name + "_scrolled.png") && ok;
    }
    if (shown.part == zoomtest::Body) {
        view->setOverlayStomach();  // the toilet's flush, half way
        run(1.0f + 0.75f * 3.5f);
        ok = shoot(session, name + "_flush.png") && ok;
    }
    return ok;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: zoom_sheet OUTDIR [WIDTHxHEIGHT] [RESOURCE_ROOT]\n");
        return 2;
    }
    const std::string dir = argv[1];
    std::filesystem::create_directories(dir);
    int width = 480;
    int height = 800;
    if (argc > 2 && std::sscanf(argv[2], "%dx%d", &width, &height) != 2) {
        std::fprintf(stderr, "bad size %s\n", argv[2]);
        return 2;
    }
    const std::string root = argc > 3 ? argv[3] : SUNNYWARD_RESOURCE_ROOT;
    engine::ShellOptions options;
    options.headless = true;
    options.width = width;
    options.height = height;
    engine::ShellSession session(options, root);
    std::string error;
    if (!session.open(error)) {
        std::fprintf(stderr, "%s\n", error.c_str());
        return 1;
    }
    auto& director = engine::Director::instance();
    director.setDesignResolutionFixedWidth(480);
    engine::FileUtils::instance().setSearchPaths(ResourceManager::searchPaths());
    bool ok = true;
    for (const auto& shown : zoomtest::kShown) {
        for (bool xray : {false, true}) {
            ok = shootComplaint(session, shown, xray, dir) && ok;
        }
    }
    director.reset();
    keepAlive.clear();
    session.close();
    return ok ? 0 : 1;
}
