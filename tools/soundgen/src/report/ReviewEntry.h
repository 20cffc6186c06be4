#pragma once

#include <cstddef>
#include <string>

#include "SoundRecipe.h"
#include "report/Analysis.h"

namespace soundgen {

// One generated file as the review table and contact sheet show it.
struct ReviewEntry {
    std::string name;
    std::string dir;
    SoundKind kind = SoundKind::Effect;
    std::size_t bytes = 0;
    Figures figures;
};

const char* kindName(SoundKind kind);

}  // namespace soundgen
