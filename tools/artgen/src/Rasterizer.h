#pragma once

#include <string>

namespace artgen {

// Draws SVG text with librsvg at the document's own width and height
// (1 SVG unit = 1 pixel) and writes it as a PNG.
class Rasterizer {
  public:
    // `basePath` is the source file, so relative hrefs inside resolve.
    // The PNG is written to a temporary name and renamed, so a reader never
    // sees half a picture.
    static bool render(const std::string& svgText, const std::string& basePath,
                       const std::string& pngPath, std::string& error);
};

}  // namespace artgen
