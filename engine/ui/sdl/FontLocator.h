#pragma once

#include <string>
#include <vector>

namespace engine {

// Resolves a font family name ("Arial") to a font file through fontconfig.
class FontLocator {
  public:
    // The best match for the family; "" when fontconfig finds nothing.
    static std::string fileForFamily(const std::string& family);
    // The best match for the family that has a glyph for every code point;
    // "" when no installed font covers them all.
    static std::string fileCovering(const std::string& family,
                                    const std::vector<char32_t>& codePoints);
};

}  // namespace engine
