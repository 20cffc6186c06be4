#pragma once

#include <string>
#include <vector>

#include "Manifest.h"

namespace artgen {

// Finds the pictures of a manifest that are missing from a resource tree.
class Checker {
  public:
    // The directories the game looks pictures up in; every picture must sit
    // in one of them.
    static const std::vector<std::string>& pictureDirectories();

    // One message per problem: missing file, not a PNG, or a picture in a
    // directory the game never searches.
    static std::vector<std::string> problems(const Manifest& manifest, const std::string& root);

    // Width and height from a PNG header; false when the file is not a PNG.
    static bool pngSize(const std::string& path, int& width, int& height);
};

}  // namespace artgen
