/*
 * Draws the review entries as a grid of cells in one PNG image. write sizes the surface from the
 * number of entries and fills it row by row, and drawCell paints each entry from its top-left
 * corner: name, waveform, spectrogram, then figures. They share one cairo context, so each step
 * sets its own colour before painting. Nothing is measured here; the figures must already be
 * filled in.
 */
#include "report/ContactSheet.h"

#include <cairo.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <stdexcept>

namespace soundgen {

namespace {

constexpr int kColumns = 5;
// Pixels. A cell stacks 20 for the name, 54 of waveform, a gap of 2 and 40 of spectrum, which
// leaves 20 of its 136 for the figures line; change these together.
constexpr int kCellW = 300, kCellH = 136, kWaveH = 54, kSpectrumH = 40, kMargin = 8;

void kindColour(cairo_t* cr, SoundKind kind) {
    switch (kind) {
        case SoundKind::Effect:
            cairo_set_source_rgb(cr, 0.16, 0.45, 0.75);
            break;
        case SoundKind::Voice:
            cairo_set_source_rgb(cr, 0.80, 0.35, 0.25);
            break;
        case SoundKind::Music:
            cairo_set_source_rgb(cr, 0.30, 0.60, 0.30);
            break;
        case SoundKind::Loop:
            cairo_set_source_rgb(cr, 0.50, 0.35, 0.70);
            break;
    }
}

// Low frequencies at the bottom; 60 dB of range from dark to bright.
void drawSpectrum(cairo_t* cr, const Figures& f, double x, double y, double w) {
    const int bands = Figures::kSpectrumBands;
    // The column count follows from the data, so an empty spectrum skips both loops.
    const std::size_t columns = f.spectrum.size() / std::size_t(bands);
    const double cw = w / double(columns), bh = double(kSpectrumH) / bands;
    for (std::size_t col = 0; col < columns; ++col) {
        for (int band = 0; band < bands; ++band) {
            // 0 dB maps to 1, -30 dB to 0.5, and -60 dB or lower to 0.
            const double level =
                std::clamp((f.spectrum[col * bands + band] + 60.0) / 60.0, 0.0, 1.0);
            // Red rises evenly, green later through the square, and blue fades, giving dark blue
            // through orange to yellow.
            cairo_set_source_rgb(cr, level, level * level, 0.25 * (1.0 - level) + 0.1 * level);
            // y grows downwards and names the top edge, hence band + 1. The extra half pixel
            // overlaps neighbours so that no hairlines show between them.
            cairo_rectangle(cr, x + cw * double(col), y + kSpectrumH - bh * (band + 1), cw + 0.5,
                            bh + 0.5);
            cairo_fill(cr);
        }
    }
}

void drawCell(cairo_t* cr, const ReviewEntry& e, double x, double y) {
    cairo_set_source_rgb(cr, 0.97, 0.96, 0.93);
    cairo_rectangle(cr, x + 2, y + 2, kCellW - 4, kCellH - 4);
    cairo_fill(cr);

    const double waveX = x + kMargin, waveY = y + 20, waveW = kCellW - 2 * kMargin;
    const double mid = waveY + kWaveH / 2.0;
    // Ceiling lines at -1 dBFS.
    cairo_set_source_rgb(cr, 0.85, 0.80, 0.75);
    cairo_set_line_width(cr, 1.0);
    // 0.891 is 10^(-1/20), and full scale reaches half of kWaveH from the midline.
    for (double level : {0.891, -0.891}) {
        cairo_move_to(cr, waveX, mid - level * kWaveH / 2.0);
        cairo_line_to(cr, waveX + waveW, mid - level * kWaveH / 2.0);
    }
    cairo_stroke(cr);

    kindColour(cr, e.kind);
    const std::size_t n = e.figures.waveMax.size();
    for (std::size_t i = 0; i < n; ++i) {
        const double px = waveX + waveW * double(i) / double(n);
        cairo_move_to(cr, px, mid - e.figures.waveMax[i] * kWaveH / 2.0);
        // The lower end is kept slightly below the midline so that a silent column still has a
        // line to draw; a segment of zero length would leave a gap.
        cairo_line_to(cr, px, mid - std::min(e.figures.waveMin[i], -0.004f) * kWaveH / 2.0);
    }
    // All columns form one path, stroked once in the kind's colour.
    cairo_stroke(cr);

    drawSpectrum(cr, e.figures, waveX, waveY + kWaveH + 2, waveW);

    cairo_set_source_rgb(cr, 0.15, 0.12, 0.10);
    cairo_select_font_face(cr, "sans-serif", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
    cairo_set_font_size(cr, 11);
    cairo_move_to(cr, x + kMargin, y + 15);
    cairo_show_text(cr, e.name.c_str());
    char figures[160];
    const Figures& f = e.figures;
    std::snprintf(figures, sizeof figures, "%.2fs  pk %.1f  %.1f LUFS  %s", f.seconds, f.peakDb,
                  f.lufs, kindName(e.kind));
    // Pitch is appended only when one was found, within the space left in the buffer.
    if (f.pitchHz > 0) {
        const std::size_t used = std::strlen(figures);
        std::snprintf(figures + used, sizeof figures - used, "  f0 %.0f", f.pitchHz);
    }
    cairo_select_font_face(cr, "sans-serif", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
    cairo_set_font_size(cr, 10);
    cairo_move_to(cr, x + kMargin, y + kCellH - 9);
    cairo_show_text(cr, figures);
}

}  // namespace

void ContactSheet::write(const std::string& pngPath, const std::vector<ReviewEntry>& entries) {
    // Rounds up, so 11 entries take 3 rows.
    const int rows = int((entries.size() + kColumns - 1) / kColumns);
    // An empty list still produces one blank row.
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_RGB24, kColumns * kCellW,
                                                          std::max(1, rows) * kCellH);
    cairo_t* cr = cairo_create(surface);
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_paint(cr);
    for (std::size_t i = 0; i < entries.size(); ++i) {
        drawCell(cr, entries[i], double(int(i) % kColumns) * kCellW,
                 double(int(i) / kColumns) * kCellH);
    }
    cairo_destroy(cr);
    // The status is kept so that both cairo objects are released before any throw. Earlier surface
    // errors also surface here, since cairo remembers them.
    const cairo_status_t status = cairo_surface_write_to_png(surface, pngPath.c_str());
    cairo_surface_destroy(surface);
    if (status != CAIRO_STATUS_SUCCESS)
        throw std::runtime_error("cannot write " + pngPath);
}

}  // namespace soundgen
