/*
 * Groups the manifest's pictures by directory and paints each group onto one PNG grid through
 * cairo. For each picture the sheet gets a checkerboard, then the scaled image, then two lines of
 * text. The drawing step hands back the size text, and the value "MISSING" in it is what turns
 * both labels red. A sheet that cannot be written is reported and counted, and the remaining
 * sheets are still attempted.
 */
#include "ContactSheet.h"

#include <cairo.h>

#include <algorithm>
#include <filesystem>
#include <iostream>
#include <map>
#include <vector>

namespace artgen {

namespace fs = std::filesystem;

namespace {

// Sizes are in pixels: a sheet is 8 * 200 = 1600 wide, and each row takes 200 + 30 = 230.
constexpr int kCell = 200;
constexpr int kLabel = 30;
constexpr int kColumns = 8;

void checkerboard(cairo_t* cr, double x, double y, double size) {
    cairo_set_source_rgb(cr, 0.93, 0.93, 0.93);
    cairo_rectangle(cr, x, y, size, size);
    cairo_fill(cr);
    cairo_set_source_rgb(cr, 0.82, 0.82, 0.82);
    const double square = 10;
    for (int row = 0; row * square < size; ++row) {
        // Even rows start at column 0 and odd rows at column 1, which staggers the dark squares.
        // They gather in one path, filled once after the loops.
        for (int col = row % 2; col * square < size; col += 2) {
            cairo_rectangle(cr, x + col * square, y + row * square, square, square);
        }
    }
    cairo_fill(cr);
}

void drawPicture(cairo_t* cr, const std::string& path, double x, double y, std::string& size) {
    cairo_surface_t* picture = cairo_image_surface_create_from_png(path.c_str());
    // On failure cairo returns a surface in an error state, not null, so the status has to be
    // tested. That surface is released like any other.
    if (cairo_surface_status(picture) != CAIRO_STATUS_SUCCESS) {
        size = "MISSING";
        cairo_surface_destroy(picture);
        return;
    }
    const int w = cairo_image_surface_get_width(picture);
    const int h = cairo_image_surface_get_height(picture);
    size = std::to_string(w) + "x" + std::to_string(h);
    const double inner = kCell - 8;
    // The cap of 1.0 keeps small pictures at their real size. A 400x100 picture gets min(192 /
    // 400, 192 / 100) = 0.48 and is drawn 192x48, at offset 4, 76 in its cell.
    const double scale = std::min(1.0, std::min(inner / w, inner / h));
    cairo_save(cr);
    // Translating before scaling keeps the offset in sheet pixels; the other way round it would
    // shrink with the picture.
    cairo_translate(cr, x + (kCell - w * scale) / 2, y + (kCell - h * scale) / 2);
    cairo_scale(cr, scale, scale);
    cairo_set_source_surface(cr, picture, 0, 0);
    // The filter belongs to the current source pattern, so it must be set after the source is
    // chosen.
    cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_GOOD);
    cairo_paint(cr);
    cairo_restore(cr);
    cairo_surface_destroy(picture);
}

void label(cairo_t* cr, const std::string& text, double x, double y, bool red) {
    cairo_set_source_rgb(cr, red ? 0.8 : 0.1, 0.1, 0.1);
    cairo_select_font_face(cr, "Liberation Sans", CAIRO_FONT_SLANT_NORMAL,
                           CAIRO_FONT_WEIGHT_NORMAL);
    double fontSize = 11;
    cairo_text_extents_t ext;
    // Shrinks the text in half steps until it fits 196 pixels. The size drops only after
    // measuring, so ext matches the font that is set when the loop ends. The smallest size tried
    // is 6.5.
    do {
        cairo_set_font_size(cr, fontSize);
        cairo_text_extents(cr, text.c_str(), &ext);
        fontSize -= 0.5;
    } while (ext.x_advance > kCell - 4 && fontSize > 6);
    cairo_move_to(cr, x + (kCell - ext.x_advance) / 2, y);
    cairo_show_text(cr, text.c_str());
}

bool writeSheet(const std::string& dir, const std::vector<std::string>& outputs,
                const std::string& root, const std::string& file) {
    // Rounds up to whole rows: 9 pictures give (9 + 7) / 8 = 2 rows, and a height of 2 * 230 + 30
    // = 490 with the title strip.
    const int rows = static_cast<int>((outputs.size() + kColumns - 1) / kColumns);
    const int width = kColumns * kCell;
    const int height = rows * (kCell + kLabel) + 30;
    cairo_surface_t* sheet = cairo_image_surface_create(CAIRO_FORMAT_RGB24, width, height);
    cairo_t* cr = cairo_create(sheet);
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_paint(cr);
    cairo_set_font_size(cr, 16);
    cairo_set_source_rgb(cr, 0, 0, 0);
    cairo_move_to(cr, 8, 20);
    cairo_show_text(cr, (dir + "  (" + std::to_string(outputs.size()) + ")").c_str());
    for (std::size_t i = 0; i < outputs.size(); ++i) {
        const double x = static_cast<double>(i % kColumns) * kCell;
        // The integer division picks the row before the cast: picture 9 lands at x = 200, y = 30 +
        // 230 = 260.
        const double y = 30 + static_cast<double>(i / kColumns) * (kCell + kLabel);
        checkerboard(cr, x + 2, y + 2, kCell - 4);
        std::string size;
        drawPicture(cr, root + "/" + outputs[i], x, y, size);
        const std::string name = fs::path(outputs[i]).filename().string();
        label(cr, name, x, y + kCell + 11, size == "MISSING");
        label(cr, size, x, y + kCell + 24, size == "MISSING");
    }
    cairo_destroy(cr);
    // A surface keeps its error state, so a sheet that could not be created also fails here.
    const bool ok = cairo_surface_write_to_png(sheet, file.c_str()) == CAIRO_STATUS_SUCCESS;
    cairo_surface_destroy(sheet);
    return ok;
}

}  // namespace

int ContactSheet::writeAll(const Manifest& manifest, const std::string& root,
                           const std::string& outDir) {
    std::map<std::string, std::vector<std::string>> byDir;
    for (const auto& entry : manifest.entries()) {
        byDir[fs::path(entry.output).parent_path().string()].push_back(entry.output);
    }
    // The error code prevents an exception; if the directory is unavailable, the sheet writes fail
    // and are counted.
    std::error_code ec;
    fs::create_directories(outDir, ec);
    int failed = 0;
    for (auto& [dir, outputs] : byDir) {
        std::sort(outputs.begin(), outputs.end());
        std::string name = dir;
        // A slash left in the name would point into a subdirectory that is not created here.
        std::replace(name.begin(), name.end(), '/', '_');
        const std::string file = outDir + "/" + name + ".png";
        if (!writeSheet(dir, outputs, root, file)) {
            std::cerr << "artgen: cannot write " << file << '\n';
            ++failed;
        }
    }
    return failed ? 1 : 0;
}

}  // namespace artgen
