// sunnyward_player: the game played by the automatic player.
//   sunnyward_player [--demo] [--visits N] [--patterns A,B,..|playable] [--pattern N]
//                    [--shots DIR] [--expect-home] [--soak] [--list-patterns COUNT]
//                    [shell options]
// Headless unless --demo (the real window, for a person to watch). Exit
// status 0 when every visit was cured through touches and the checks
// passed, 1 otherwise, 77 when --pattern names a pattern the player cannot
// cure yet.
#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#include "PlayerRun.h"

namespace {

std::vector<int> numbers(const std::string& list) {
    std::vector<int> out;
    std::stringstream in(list);
    std::string item;
    while (std::getline(in, item, ',')) {
        out.push_back(std::atoi(item.c_str()));
    }
    return out;
}

bool parse(int argc, char** argv, PlayerRun::Settings& settings, std::vector<std::string>& shell) {
    shell.push_back(argv[0]);
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        const bool hasValue = i + 1 < argc;
        if (arg == "--demo") {
            settings.demo = true;
        } else if (arg == "--expect-home") {
            settings.expectHome = true;
        } else if (arg == "--soak") {
            settings.soak = true;
        } else if (arg == "--visits" && hasValue) {
            settings.player.visits = std::atoi(argv[++i]);
        } else if (arg == "--patterns" && hasValue) {
            const std::string list = argv[++i];
            settings.playablePatterns = list == "playable";
            if (!settings.playablePatterns) {
                settings.player.patterns = numbers(list);
            }
        } else if (arg == "--list-patterns" && hasValue) {
            settings.listPatterns = std::atoi(argv[++i]);
        } else if (arg == "--pattern" && hasValue) {
            settings.player.patterns = numbers(argv[++i]);
            settings.skipPattern =
                settings.player.patterns.empty() ? -1 : settings.player.patterns[0];
        } else if (arg == "--shots" && hasValue) {
            settings.shotDir = argv[++i];
        } else if (arg == "--help") {
            std::printf(
                "%s",
                "Usage: sunnyward_player [--demo] [--visits N] [--patterns A,B,..] "
                "[--pattern N] [--shots DIR] [--expect-home] [--soak] [sunnyward options]\n");
            return false;
        } else {
            shell.push_back(arg);
        }
    }
    return settings.player.visits > 0;
}

}  // namespace

int main(int argc, char** argv) {
    PlayerRun::Settings settings;
    std::vector<std::string> shell;
    if (!parse(argc, argv, settings, shell)) {
        return 2;
    }
    if (settings.demo && settings.player.visits == 1) {
        settings.player.visits = 7;
    }
    return PlayerRun::run(settings, shell);
}
