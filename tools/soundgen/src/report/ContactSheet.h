#pragma once

#include <string>
#include <vector>

#include "report/ReviewEntry.h"

namespace soundgen {

// One PNG with a small waveform of every file, its name and figures, so the
// whole set can be looked over at a glance.
class ContactSheet {
  public:
    static void write(const std::string& pngPath, const std::vector<ReviewEntry>& entries);
};

}  // namespace soundgen
