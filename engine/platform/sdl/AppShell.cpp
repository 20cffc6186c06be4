/*
 * Runs a program from its command line to its exit status. Control passes through a chain of
 * stages, and the first one that fails prints a message and returns its status: options, script,
 * resource root, session, application launch. Only then does one of the two shells take over the
 * frame loop, with the session and application passed to it by reference. The order puts the cheap
 * checks first, so a bad option or script is reported before the session opens.
 */
#include "engine/platform/sdl/AppShell.h"

#include <cstdio>

#include "engine/core/HeapTrim.h"
#include "engine/platform/Application.h"
#include "engine/platform/ScriptRunner.h"
#include "engine/platform/sdl/HeadlessShell.h"
#include "engine/platform/sdl/ResourceRoot.h"
#include "engine/platform/sdl/ShellOptions.h"
#include "engine/platform/sdl/ShellSession.h"
#include "engine/platform/sdl/WindowShell.h"

namespace engine {

namespace {

// Hands back the status it was given, so that a caller can report and return in one statement.
int fail(const ProgramInfo& info, int status, const std::string& message) {
    std::fprintf(stderr, "%s: %s\n", info.identity.name.c_str(), message.c_str());
    return status;
}

void printHelp(const ProgramInfo& info) {
    std::printf("Usage: %s [OPTION]...\n", info.identity.name.c_str());
    if (!info.summary.empty()) {
        std::printf("%s\n", info.summary.c_str());
    }
    // The program's own option lines follow the common ones with nothing added between or after
    // them, so moreOptions has to bring its own line breaks.
    std::printf("\nOptions:\n%s%s", ShellOptions::usage(), info.moreOptions.c_str());
    std::printf(
        "  -h, --help                 show this help and exit\n"
        "      --version              show the version and exit\n"
        "\nKeys: F11 switches fullscreen on and off.\n");
}

void printVersion(const ProgramInfo& info) {
    std::printf("%s %s\n", info.identity.name.c_str(),
                info.version.empty() ? "(unknown version)" : info.version.c_str());
}

}  // namespace

int runApplication(Application& app, int argc, char** argv, const ProgramInfo& info) {
    HeapTrim::shareOneArena();  // before the shell starts its worker threads
    // Has to come before ResourceRoot::locate, which builds its search paths from the current
    // identity's data folder.
    AppIdentity::use(info.identity);
    std::string error;
    std::optional<ShellOptions> options = ShellOptions::parse(argc, argv, error);
    if (!options) {
        std::fprintf(stderr, "%s: %s\nTry '%s --help' for more information.\n",
                     info.identity.name.c_str(), error.c_str(), info.identity.name.c_str());
        return 2;
    }
    if (options->help) {
        printHelp(info);
        return 0;
    }
    if (options->version) {
        printVersion(info);
        return 0;
    }
    // The headless loop ends only through its script, so without one there would be nothing to
    // drive it.
    if (options->headless && options->script.empty()) {
        return fail(info, 2, "--headless needs --script FILE (or - for standard input)");
    }
    ScriptRunner script;
    bool scripted = !options->script.empty();
    if (scripted && !script.loadFile(options->script, error)) {
        return fail(info, 2, error);
    }
    std::optional<std::string> root = ResourceRoot::locate(options->resources, error);
    if (!root) {
        return fail(info, 1, error);
    }
    ShellSession session(*options, *root);
    if (!session.open(error)) {
        return fail(info, 1, error);
    }
    if (!app.applicationDidFinishLaunching()) {
        return fail(info, 1, "the application did not finish launching");
    }
    // Stays in scope past the shell's run so that the session can be closed before the status is
    // returned.
    int status = 0;
    if (options->headless) {
        status = HeadlessShell(session, app).run(script);
    } else {
        // A window may run without a script; a null pointer says there is none.
        status = WindowShell(session, app).run(scripted ? &script : nullptr);
    }
    session.close();
    return status;
}

}  // namespace engine
