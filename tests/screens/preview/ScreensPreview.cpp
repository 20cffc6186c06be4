// screens_preview: the game started on one front screen, in a state that
// normal play reaches only after a long session (patients already cured),
// so that scripted screenshots of it can be taken.
//
//   screens_preview --screen splash|home|help|selection [--cleared 1,5] <shell options>
//
// --cleared lists the waiting-room positions whose patients count as cured.
// Every other option is the engine shell's (--headless, --script, --size ...).
#include <cstdio>
#include <cstring>
#include <sstream>
#include <string>
#include <vector>

#include "app/AbstractScene.h"
#include "app/AppDelegate.h"
#include "app/GameIdentity.h"
#include "app/ResourceManager.h"
#include "data/DataManager.h"
#include "engine/platform/sdl/AppShell.h"
#include "engine/scene/Director.h"
#include "screens/CharacterSelectedScene.h"
#include "screens/HelpScene.h"
#include "screens/HomeScene.h"
#include "screens/SplashScene.h"

namespace {

class PreviewApp : public AppDelegate {
  public:
    PreviewApp(std::string screen, std::vector<int> cleared)
        : screen_(std::move(screen)), cleared_(std::move(cleared)) {}

    bool applicationDidFinishLaunching() override {
        auto& director = engine::Director::instance();
        ResourceManager::shareReSourceManager()->loadAllResources(director);
        DataManager* store = DataManager::shareDataManager();
        for (int position : cleared_) {
            store->saveCharacterFlag(characterAtScreenPosition(position));
        }
        AbstractScene* first = firstScene();
        if (first == nullptr) {
            std::fprintf(stderr, "unknown --screen %s\n", screen_.c_str());
            return false;
        }
        AbstractScene::pushSceneWithTransition(first, TransitionNone);
        director.setClearColor(engine::Color4F{1, 1, 1, 1});
        return true;
    }

  private:
    AbstractScene* firstScene() const {
        if (screen_ == "splash") {
            return SplashScene::scene();
        }
        if (screen_ == "home") {
            return HomeScene::scene();
        }
        if (screen_ == "help") {
            return HelpScene::scene();
        }
        if (screen_ == "selection") {
            return CharacterSelectedScene::scene();
        }
        return nullptr;
    }

    std::string screen_;
    std::vector<int> cleared_;
};

std::vector<int> parsePositions(const std::string& text) {
    std::vector<int> positions;
    std::stringstream in(text);
    std::string item;
    while (std::getline(in, item, ',')) {
        positions.push_back(std::atoi(item.c_str()));
    }
    return positions;
}

}  // namespace

int main(int argc, char** argv) {
    std::string screen = "selection";
    std::vector<int> cleared;
    std::vector<char*> shellArgs = {argv[0]};
    for (int i = 1; i < argc; ++i) {
        const bool hasValue = i + 1 < argc;
        if (std::strcmp(argv[i], "--screen") == 0 && hasValue) {
            screen = argv[++i];
        } else if (std::strcmp(argv[i], "--cleared") == 0 && hasValue) {
            cleared = parsePositions(argv[++i]);
        } else {
            shellArgs.push_back(argv[i]);
        }
    }
    PreviewApp app(screen, cleared);
    engine::ProgramInfo info;
    info.identity = gameIdentity();
    return engine::runApplication(app, static_cast<int>(shellArgs.size()), shellArgs.data(), info);
}
