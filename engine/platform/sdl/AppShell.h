#pragma once

namespace engine {

class Application;

// The entry point of a program on the SDL shells: parses the common options
// (see ShellOptions), finds the resource root, opens the window or the
// headless shell, calls the application's launch, runs the frame loop
// (and the script, if one is given) and tears everything down.
// Returns the process exit status: 0 when the run ended normally (window
// closed, script done or `quit`), 1 for a failure while running, 2 for bad
// options or a bad script line. Errors go to stderr.
int runApplication(Application& app, int argc, char** argv);

}  // namespace engine
