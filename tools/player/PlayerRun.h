#pragma once

#include <string>
#include <vector>

#include "Player.h"

// One run of the player over the real game: the headless shell (virtual
// time, as fast as the machine allows) or the window (a person watches).
// Afterwards the run is checked: every visit cured through touches with a
// result card and a clear mark; for a full round, the waiting room emptied
// and the game went home; for a soak, nothing kept growing.
class PlayerRun {
  public:
    struct Settings {
        Player::Options player;
        bool demo = false;              // the real window instead of headless
        std::string shotDir;            // headless screenshots of each step, when set
        bool expectHome = false;        // the seven patients cured: back home, all marks seen
        bool soak = false;              // levels must come back after every visit
        int skipPattern = -1;           // a --pattern the player must be able to play
        bool playablePatterns = false;  // the visits take every pattern it can cure, in turn
        int listPatterns = -1;          // print the pattern table; fail unless it has this many
    };

    // Exit status: 0 passed, 1 failed, 77 skipped (a pattern the player
    // cannot cure yet; the reason is printed).
    static int run(Settings settings, std::vector<std::string> shellArgs);

    // The checks of a finished run; problems are appended to `problems`.
    static void check(const Settings& settings, const Player& player,
                      std::vector<std::string>& problems);
    static void checkLevels(const Player& player, std::vector<std::string>& problems);
};
