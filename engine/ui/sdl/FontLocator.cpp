/*
 * Asks fontconfig which installed font file suits a family name. Both lookups start from the same
 * kind of pattern; fileForFamily takes the single best match, while fileCovering walks a sorted
 * list until one font has all the characters. Paths are copied into strings before the fontconfig
 * objects are destroyed.
 */
#include "engine/ui/sdl/FontLocator.h"

#include <fontconfig/fontconfig.h>

namespace engine {

namespace {

FcPattern* familyPattern(const std::string& family) {
    FcPattern* pattern = FcPatternCreate();
    FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(family.c_str()));
    // Fontconfig expects both substitutions before a match: the configured rules first, then
    // defaults for what is still unset.
    FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    return pattern;
}

std::string fileOf(FcPattern* font) {
    FcChar8* file = nullptr;
    // The path belongs to the pattern and must not be freed here; the returned string is a copy.
    if (font != nullptr && FcPatternGetString(font, FC_FILE, 0, &file) == FcResultMatch) {
        return reinterpret_cast<const char*>(file);
    }
    return "";
}

bool covers(FcPattern* font, const std::vector<char32_t>& codePoints) {
    FcCharSet* charset = nullptr;
    if (FcPatternGetCharSet(font, FC_CHARSET, 0, &charset) != FcResultMatch) {
        return false;
    }
    for (char32_t c : codePoints) {
        if (!FcCharSetHasChar(charset, c)) {
            return false;
        }
    }
    return true;
}

}  // namespace

std::string FontLocator::fileForFamily(const std::string& family) {
    if (!FcInit()) {
        return "";
    }
    FcPattern* pattern = familyPattern(family);
    FcResult result = FcResultNoMatch;
    // Fontconfig picks the closest font it has, so an unknown family usually still yields a file.
    FcPattern* font = FcFontMatch(nullptr, pattern, &result);
    std::string file = fileOf(font);
    if (font != nullptr) {
        FcPatternDestroy(font);
    }
    FcPatternDestroy(pattern);
    return file;
}

std::string FontLocator::fileCovering(const std::string& family,
                                      const std::vector<char32_t>& codePoints) {
    if (!FcInit()) {
        return "";
    }
    FcPattern* pattern = familyPattern(family);
    FcResult result = FcResultNoMatch;
    // Sorted by closeness and not trimmed: trimming drops fonts that add no new characters to the
    // earlier ones, and one of those might cover the whole text alone.
    FcFontSet* fonts = FcFontSort(nullptr, pattern, FcFalse, nullptr, &result);
    std::string file;
    for (int i = 0; fonts != nullptr && i < fonts->nfont && file.empty(); ++i) {
        if (covers(fonts->fonts[i], codePoints)) {
            file = fileOf(fonts->fonts[i]);
        }
    }
    if (fonts != nullptr) {
        FcFontSetDestroy(fonts);
    }
    FcPatternDestroy(pattern);
    return file;
}

}  // namespace engine
