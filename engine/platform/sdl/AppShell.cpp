#include "engine/platform/sdl/AppShell.h"

#include <cstdio>

#include "engine/platform/Application.h"
#include "engine/platform/ScriptRunner.h"
#include "engine/platform/sdl/HeadlessShell.h"
#include "engine/platform/sdl/ResourceRoot.h"
#include "engine/platform/sdl/ShellOptions.h"
#include "engine/platform/sdl/ShellSession.h"
#include "engine/platform/sdl/WindowShell.h"

namespace engine {

namespace {

int fail(int status, const std::string& message) {
    std::fprintf(stderr, "sunnyward: %s\n", message.c_str());
    return status;
}

}  // namespace

int runApplication(Application& app, int argc, char** argv) {
    std::string error;
    std::optional<ShellOptions> options = ShellOptions::parse(argc, argv, error);
    if (!options) {
        std::fprintf(stderr, "sunnyward: %s\n%s", error.c_str(), ShellOptions::usage());
        return 2;
    }
    if (options->help) {
        std::printf("usage: %s [options]\n%s", argc > 0 ? argv[0] : "sunnyward",
                    ShellOptions::usage());
        return 0;
    }
    if (options->headless && options->script.empty()) {
        return fail(2, "--headless needs --script FILE (or - for standard input)");
    }
    ScriptRunner script;
    bool scripted = !options->script.empty();
    if (scripted && !script.loadFile(options->script, error)) {
        return fail(2, error);
    }
    std::optional<std::string> root = ResourceRoot::locate(options->resources, error);
    if (!root) {
        return fail(1, error);
    }
    ShellSession session(*options, *root);
    if (!session.open(error)) {
        return fail(1, error);
    }
    if (!app.applicationDidFinishLaunching()) {
        return fail(1, "the application did not finish launching");
    }
    int status = 0;
    if (options->headless) {
        status = HeadlessShell(session, app).run(script);
    } else {
        status = WindowShell(session, app).run(scripted ? &script : nullptr);
    }
    session.close();
    return status;
}

}  // namespace engine
