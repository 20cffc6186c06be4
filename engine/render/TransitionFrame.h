#pragma once

#include <string>

#include "engine/scene/TransitionKind.h"

namespace engine {

// One frame of a scene transition as a renderer composes it.
struct TransitionFrame {
    TransitionKind kind{};
    float progress = 0;    // 0 at the start, 1 at the end
    std::string incoming;  // the type name of the incoming scene ("" for none)

    // Whether the outgoing (index 0) or incoming (index 1) scene is seen now:
    // a scene that is not seen need not be drawn, and its pictures need not
    // be ready yet.
    bool shows(int index) const;
    bool showsOut() const { return shows(0); }
    bool showsIn() const { return shows(1); }
    // The fades show one scene at a time as it is, under a veil of one
    // colour: they can be drawn straight onto the output.
    bool isVeil() const;
};

}  // namespace engine
