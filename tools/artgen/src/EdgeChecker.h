#pragma once

#include <string>
#include <vector>

#include "Manifest.h"

namespace artgen {

// Finds shapes cut off at their picture's border. A picture whose shape is
// meant to reach a side (a full-screen background, a limb that joins the
// body) says so on its manifest line with `edges=`: any of top, bottom,
// left, right, comma-separated, or `all`. On every other side the outermost
// row or column must stay clear.
class EdgeChecker {
  public:
    // Alpha (0-255) above which a border pixel counts as drawn.
    static constexpr int kDrawnAlpha = 24;

    enum Side { Top = 1, Bottom = 2, Left = 4, Right = 8, All = 15 };

    // The sides an entry allows; false and `error` for an unknown word.
    static bool allowedSides(const ManifestEntry& entry, int& sides, std::string& error);
    // The sides of a PNG whose outermost pixels are drawn; -1 if it cannot be read.
    static int drawnSides(const std::string& pngPath);
    // One message per picture drawn on a side it does not allow.
    static std::vector<std::string> problems(const Manifest& manifest, const std::string& root);
    static std::string describe(int sides);
};

}  // namespace artgen
