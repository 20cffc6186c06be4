#pragma once

#include <cstddef>
#include <string>
#include <vector>

// Everything the game keeps that could grow over a long session, read at
// one moment: live engine objects, the navigation list, the director's
// timers, actions, textures and touches, the sounds playing, and the
// lengths of the analytics and audio logs.
struct PlayerLevels {
    long liveObjects = 0;
    size_t navigation = 0;
    size_t scheduled = 0;
    size_t actions = 0;
    size_t textures = 0;
    size_t effects = 0;
    size_t touches = 0;
    size_t analyticsLines = 0;
    size_t audioEvents = 0;

    static PlayerLevels now();
    // "name=value ..." for the report.
    std::string describe() const;
    // The names of the levels that are above `base` (the logs only when past
    // their own caps, since they are meant to fill up to them).
    std::vector<std::string> grownOver(const PlayerLevels& base) const;
};
