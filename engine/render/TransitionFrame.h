#pragma once

#include <string>

#include "engine/scene/TransitionKind.h"

namespace engine {

// One frame of a scene transition as a renderer composes it.
struct TransitionFrame {
    TransitionKind kind{};
    float progress = 0;    // 0 at the start, 1 at the end
    std::string incoming;  // the type name of the incoming scene ("" for none)
};

}  // namespace engine
