// The browser's entry point behind the same runApplication the desktop
// shells offer: options come from the page (its query string), resources
// from the packaged file system, settings from a folder the page keeps in
// the browser's persistent storage, and the loop belongs to the browser.
#include "engine/platform/sdl/AppShell.h"

#include <emscripten.h>

#include <cstdio>
#include <string>

#include "engine/io/FileUtils.h"
#include "engine/platform/Application.h"
#include "engine/platform/StateDump.h"
#include "engine/platform/sdl/ShellOptions.h"
#include "engine/platform/sdl/ShellSession.h"
#include "engine/platform/web/WebShell.h"

namespace {

// Where the page mounts its packaged resources and its persistent folder.
constexpr const char* kResourceRoot = "/resources";
constexpr const char* kSettingsFolder = "/settings/";

}  // namespace

// The page asks for the game's state (JSON: running scene, node tree with
// screen boxes, audio) to know when a screen is ready.
extern "C" EMSCRIPTEN_KEEPALIVE const char* engine_state() {
    static std::string text;
    text = engine::StateDump::instance().build().dump();
    return text.c_str();
}

namespace engine {

int runApplication(Application& app, int argc, char** argv, const ProgramInfo& info) {
    AppIdentity::use(info.identity);
    std::string error;
    std::optional<ShellOptions> options = ShellOptions::parse(argc, argv, error);
    if (!options || options->headless || !options->script.empty()) {
        std::fprintf(stderr, "%s: %s\n", info.identity.name.c_str(),
                     options ? "the page runs no script and no headless shell" : error.c_str());
        return 2;
    }
    if (options->resources.empty()) {
        options->resources = kResourceRoot;
    }
    FileUtils::instance().setWritablePath(kSettingsFolder);
    // The browser keeps calling the loop after this function has gone, so
    // the session and the shell live as long as the page.
    auto* session = new ShellSession(*options, options->resources);
    if (!session->open(error)) {
        std::fprintf(stderr, "%s: %s\n", info.identity.name.c_str(), error.c_str());
        return 1;
    }
    if (!app.applicationDidFinishLaunching()) {
        std::fprintf(stderr, "%s: the application did not finish launching\n",
                     info.identity.name.c_str());
        return 1;
    }
    auto* shell = new WebShell(*session, app);
    // The page may hold the game before its first frame (see WebShell).
    EM_ASM({
        if (Module.onGameStarted) {
            Module.onGameStarted();
        }
    });
    shell->start();
    return 0;
}

}  // namespace engine
