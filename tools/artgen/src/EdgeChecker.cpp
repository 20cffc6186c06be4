/*
 * Finds pictures whose outermost pixels are drawn on a side their manifest entry does not permit.
 * Sides travel as a bit mask: one mask is parsed from the entry's edges value, another is measured
 * from the PNG, and the bits found only in the second are turned back into words for the message.
 * One name table serves both the parsing and the wording.
 */
#include "EdgeChecker.h"

#include <cairo.h>

#include <cstdint>
#include <filesystem>
#include <sstream>

namespace artgen {

namespace {

struct SideName {
    const char* name;
    int side;
};
// "all" is the four side bits together, 1 + 2 + 4 + 8 = 15. The table's order is also the order of
// names in messages.
const SideName kSides[] = {{"top", EdgeChecker::Top},
                           {"bottom", EdgeChecker::Bottom},
                           {"left", EdgeChecker::Left},
                           {"right", EdgeChecker::Right},
                           {"all", EdgeChecker::All}};

}  // namespace

bool EdgeChecker::allowedSides(const ManifestEntry& entry, int& sides, std::string& error) {
    sides = 0;
    // Without an edges key the mask stays 0, so no side may be touched.
    const auto it = entry.params.find("edges");
    if (it == entry.params.end()) {
        return true;
    }
    std::stringstream words(it->second);
    std::string word;
    // Words must match exactly. "top,left" gives 1 | 4 = 5, an empty value gives 0, and the empty
    // piece in "top,,left" is an unknown word.
    while (std::getline(words, word, ',')) {
        bool known = false;
        for (const SideName& s : kSides) {
            if (word == s.name) {
                sides |= s.side;
                known = true;
            }
        }
        if (!known) {
            error = "edges= names an unknown side '" + word + "'";
            return false;
        }
    }
    return true;
}

int EdgeChecker::drawnSides(const std::string& pngPath) {
    cairo_surface_t* picture = cairo_image_surface_create_from_png(pngPath.c_str());
    if (cairo_surface_status(picture) != CAIRO_STATUS_SUCCESS) {
        cairo_surface_destroy(picture);
        return -1;
    }
    const int w = cairo_image_surface_get_width(picture);
    const int h = cairo_image_surface_get_height(picture);
    const int stride = cairo_image_surface_get_stride(picture);
    const unsigned char* data = cairo_image_surface_get_data(picture);
    const cairo_format_t format = cairo_image_surface_get_format(picture);
    auto drawn = [&](int x, int y) {
        if (format != CAIRO_FORMAT_ARGB32) {
            return true;  // no alpha channel: every pixel is drawn
        }
        // The stride counts bytes, so it is applied before the cast. ARGB32 pixels are
        // native-endian 32-bit words with alpha in the top byte, so the shift works on either byte
        // order. Alpha 24 still counts as clear, 25 as drawn.
        const auto* row = reinterpret_cast<const std::uint32_t*>(data + y * stride);
        return static_cast<int>(row[x] >> 24) > kDrawnAlpha;
    };
    int sides = 0;
    for (int x = 0; x < w; ++x) {
        // A corner pixel belongs to two sides: a drawn pixel at 0, 0 sets both Top and Left.
        sides |= drawn(x, 0) ? Top : 0;
        sides |= drawn(x, h - 1) ? Bottom : 0;
    }
    for (int y = 0; y < h; ++y) {
        sides |= drawn(0, y) ? Left : 0;
        sides |= drawn(w - 1, y) ? Right : 0;
    }
    // The pixel data belongs to the surface, so it can be released only after both scans.
    cairo_surface_destroy(picture);
    return sides;
}

std::string EdgeChecker::describe(int sides) {
    std::string text;
    for (const SideName& s : kSides) {
        // "all" is skipped because it shares bits with each single side; mask 5 reads "top,left".
        if (s.side != All && (sides & s.side) != 0) {
            text += (text.empty() ? "" : ",") + std::string(s.name);
        }
    }
    return text;
}

std::vector<std::string> EdgeChecker::problems(const Manifest& manifest, const std::string& root) {
    std::vector<std::string> found;
    for (const auto& entry : manifest.entries()) {
        const std::string where = manifest.path() + ":" + std::to_string(entry.line) + ": ";
        int allowed = 0;
        std::string error;
        if (!allowedSides(entry, allowed, error)) {
            found.push_back(where + entry.output + ": " + error);
            continue;
        }
        const std::string path = root + "/" + entry.output;
        if (!std::filesystem::exists(path)) {
            continue;  // reported as missing by the tree check
        }
        const int drawn = drawnSides(path);
        // The value -1 has all bits set, so without the first test an unreadable picture would be
        // blamed on every forbidden side. With drawn 5 and allowed 1, 5 & ~1 = 4 leaves "left".
        if (drawn > 0 && (drawn & ~allowed) != 0) {
            found.push_back(where + entry.output + " is cut off at its " +
                            describe(drawn & ~allowed) + " edge (pad the picture, or list the " +
                            "side in edges= if the shape is meant to reach it)");
        }
    }
    return found;
}

}  // namespace artgen
