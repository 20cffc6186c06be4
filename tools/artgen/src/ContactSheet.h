#pragma once

#include <string>

#include "Manifest.h"

namespace artgen {

// Review sheets: one PNG per picture directory, a grid of every picture
// (scaled down to fit its cell, on a checkerboard so transparency shows)
// with its file name and size under it.
class ContactSheet {
  public:
    static int writeAll(const Manifest& manifest, const std::string& root,
                        const std::string& outDir);
};

}  // namespace artgen
