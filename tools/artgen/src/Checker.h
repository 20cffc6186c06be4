#pragma once

#include <string>
#include <vector>

#include "Manifest.h"

namespace artgen {

// Finds the pictures of a manifest that are missing from a resource tree,
// and picture names that exist twice.
class Checker {
  public:
    // The directories the game looks pictures up in; every picture must sit
    // in one of them.
    static const std::vector<std::string>& pictureDirectories();

    // One message per problem: missing file, not a PNG, or a picture in a
    // directory the game never searches.
    // Also reports a picture name listed twice (see duplicateNames).
    static std::vector<std::string> problems(const Manifest& manifest, const std::string& root);

    // The game finds a picture by its bare file name through the search
    // directories, first hit wins: of two pictures with one name only one can
    // ever load. One message per name that the manifest lists more than once.
    static std::vector<std::string> duplicateNames(const Manifest& manifest);
    // The same for the PNG files of a packaged tree: one message per name
    // found in more than one picture directory.
    static std::vector<std::string> duplicatesInTree(const std::string& root);

    // Width and height from a PNG header; false when the file is not a PNG.
    static bool pngSize(const std::string& path, int& width, int& height);
};

}  // namespace artgen
