// The `sunnyward` program: the game's app delegate run by the engine's
// window or headless shell. Besides the shell's options it takes the game's
// own `--pattern N` for scripted runs.
#include <optional>
#include <string>

#include "app/AbstractScene.h"
#include "app/AnalyticsLog.h"
#include "app/AppDelegate.h"
#include "app/GameIdentity.h"
#include "app/GameLog.h"
#include "app/PatternOption.h"
#include "data/ConditionDataManager.h"
#include "data/DataManager.h"
#include "engine/platform/Log.h"
#include "engine/platform/StateDump.h"
#include "engine/platform/sdl/AppShell.h"

namespace {

// The analytics and scene lambdas read their data when they are called, not at registration, so
// they report the state of that moment.
void registerDumpSections() {
    auto& dump = engine::StateDump::instance();
    dump.registerSection("analytics", [] { return AnalyticsLog::instance().toJson(); });
    dump.registerSection("scenes", [] { return nlohmann::json(AbstractScene::sceneListNames()); });
    registerStoreDumpSection();
}

engine::ProgramInfo programInfo() {
    engine::ProgramInfo info;
    info.identity = gameIdentity();
    info.version = SUNNYWARD_VERSION;
    info.summary = "A doctor game for young children: listen, look, and make seven patients well.";
    info.moreOptions = "  --pattern N                every visit draws complaint pattern N\n";
    return info;
}

}  // namespace

int main(int argc, char** argv) {
    // The identity is put in place first, ahead of the first log line and of the application
    // object.
    engine::AppIdentity::use(gameIdentity());
    std::optional<int> pattern;
    std::string error;
    // This has to run before the shell reads argc and argv, since it removes the game's own option
    // from them. A bad number ends the program with status 2 before the application object exists.
    if (!PatternOption::extract(argc, argv, pattern, error)) {
        engine::logDebug(kGameLogTag, "%s", error.c_str());
        return 2;
    }
    // Set before the application runs, so that its first visit already uses the fixed pattern.
    if (pattern) {
        ConditionDataManager::setFixedPatternIndex(*pattern);
    }
    registerDumpSections();
    AppDelegate app;
    return engine::runApplication(app, argc, argv, programInfo());
}
