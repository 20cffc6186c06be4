#pragma once

#include <string>

namespace engine {

// Who the running program is. The engine names no product of its own: a
// program passes its identity to runApplication (or to use() in a test) and
// the engine's log lines, window title, settings folder, installed data
// folder and diagnostic variables follow it. Until then the neutral defaults
// below apply.
struct AppIdentity {
    std::string name = "game";         // program name in --help, --version and errors
    std::string logTag = "Engine";     // the tag of the engine's own log lines
    std::string dataFolder = "game";   // ~/.local/share/<folder>/, share/<folder>
    std::string windowTitle = "Game";  // the window's title bar

    // The identity in force.
    static const AppIdentity& current();
    // Puts an identity in force (the log's default tag follows it).
    static void use(const AppIdentity& identity);
    // The name of an environment variable of this program:
    // "<NAME>_<suffix>" with the program name in capitals.
    std::string environmentName(const std::string& suffix) const;
};

}  // namespace engine
