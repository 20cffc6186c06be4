// The browser has no fontconfig: the page bundles its fonts under /fonts
// (the same families the desktop finds: Liberation Sans for "Arial", and
// VL Gothic, cut down to the characters the game's texts use, for Japanese).
#include "engine/ui/sdl/FontLocator.h"

#include <SDL_ttf.h>

#include <array>

namespace engine {

namespace {

constexpr const char* kLatin = "/fonts/LiberationSans-Regular.ttf";
constexpr const char* kJapanese = "/fonts/VL-Gothic-Regular.ttf";
constexpr std::array<const char*, 2> kBundled = {kLatin, kJapanese};

bool mentions(const std::string& family, const char* word) {
    return family.find(word) != std::string::npos;
}

bool covers(const char* file, const std::vector<char32_t>& codePoints) {
    TTF_Font* font = TTF_OpenFont(file, 12);
    if (font == nullptr) {
        return false;
    }
    bool all = true;
    for (char32_t c : codePoints) {
        if (TTF_GlyphIsProvided32(font, static_cast<Uint32>(c)) == 0) {
            all = false;
            break;
        }
    }
    TTF_CloseFont(font);
    return all;
}

}  // namespace

std::string FontLocator::fileForFamily(const std::string& family) {
    if (mentions(family, "Gothic") || mentions(family, "VL")) {
        return kJapanese;
    }
    return kLatin;
}

std::string FontLocator::fileCovering(const std::string& family,
                                      const std::vector<char32_t>& codePoints) {
    std::string first = fileForFamily(family);
    if (covers(first.c_str(), codePoints)) {
        return first;
    }
    for (const char* file : kBundled) {
        if (first != file && covers(file, codePoints)) {
            return file;
        }
    }
    return "";
}

}  // namespace engine
