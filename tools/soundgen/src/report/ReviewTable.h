#pragma once

#include <string>
#include <vector>

#include "report/ReviewEntry.h"

namespace soundgen {

// The listen-free review: one row per file (length, level, loudness,
// onset, pitch, brightness, loop seam, size) and a summary of each
// patient's voice, as Markdown and as TSV.
class ReviewTable {
  public:
    static void write(const std::string& markdownPath, const std::string& tsvPath,
                      const std::vector<ReviewEntry>& entries, double buildSeconds);
};

}  // namespace soundgen
