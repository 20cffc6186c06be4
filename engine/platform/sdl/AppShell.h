#pragma once

#include <string>

#include "engine/platform/AppIdentity.h"

namespace engine {

class Application;

// Who the program is and what --help and --version say about it.
struct ProgramInfo {
    AppIdentity identity;
    std::string version;
    std::string summary;      // one line under the usage line
    std::string moreOptions;  // the program's own option lines, help format
};

// The entry point of a program on the SDL shells: puts the program's
// identity in force (AppIdentity::use), parses the common options
// (see ShellOptions), finds the resource root, opens the window or the
// headless shell, calls the application's launch, runs the frame loop
// (and the script, if one is given) and tears everything down.
// Returns the process exit status: 0 when the run ended normally (window
// closed, script done or `quit`), 1 for a failure while running, 2 for bad
// options or a bad script line. Errors go to stderr; --help and --version
// print to stdout and return 0 without starting anything.
int runApplication(Application& app, int argc, char** argv, const ProgramInfo& info = {});

}  // namespace engine
