// clinic_preview: the game started straight in the clinic room, optionally
// with the X-ray look already on, so that scripted screenshots of states the
// room reaches only late in a visit can be taken.
//
//   clinic_preview [--patient 1-7] [--pattern N] [--xray] <shell options>
//
// Every other option is the engine shell's (--headless, --script, --size ...).
#include <cstdlib>
#include <cstring>
#include <vector>

#include "app/AbstractScene.h"
#include "app/AppDelegate.h"
#include "app/GameIdentity.h"
#include "app/ResourceManager.h"
#include "clinic/ClinicRoomScene.h"
#include "data/ConditionDataManager.h"
#include "data/DataManager.h"
#include "engine/platform/sdl/AppShell.h"
#include "engine/scene/Director.h"

namespace {

class PreviewApp : public AppDelegate {
  public:
    PreviewApp(int patient, bool xRay) : patient_(patient), xRay_(xRay) {}

    bool applicationDidFinishLaunching() override {
        auto& director = engine::Director::instance();
        ResourceManager::shareReSourceManager()->loadAllResources(director);
        DataManager* store = DataManager::shareDataManager();
        store->initConditionManager();
        store->setCharSelected(static_cast<Character>(patient_));
        store->setIsXRay(xRay_);
        store->setIsClickXRay(xRay_);
        AbstractScene::pushSceneWithTransition(ClinicRoomScene::scene(), TransitionNone);
        director.setClearColor(engine::Color4F{1, 1, 1, 1});
        return true;
    }

  private:
    int patient_;
    bool xRay_;
};

}  // namespace

int main(int argc, char** argv) {
    int patient = 1;
    bool xRay = false;
    std::vector<char*> shellArgs = {argv[0]};
    for (int i = 1; i < argc; ++i) {
        const bool hasValue = i + 1 < argc;
        if (std::strcmp(argv[i], "--patient") == 0 && hasValue) {
            patient = std::atoi(argv[++i]);
        } else if (std::strcmp(argv[i], "--pattern") == 0 && hasValue) {
            ConditionDataManager::setFixedPatternIndex(std::atoi(argv[++i]));
        } else if (std::strcmp(argv[i], "--xray") == 0) {
            xRay = true;
        } else {
            shellArgs.push_back(argv[i]);
        }
    }
    PreviewApp app(patient, xRay);
    engine::ProgramInfo info;
    info.identity = gameIdentity();
    return engine::runApplication(app, static_cast<int>(shellArgs.size()), shellArgs.data(), info);
}
