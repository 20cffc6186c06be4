/*
 * Writes the measured entries as a Markdown table and as a TSV file. Both take their rows from one
 * builder that varies only the separator, so values and rounding agree; the headings are separate
 * literals and must be kept in the builder's field order. The Markdown file then gets averages of
 * the voice entries, grouped by a character of their names.
 */
#include "report/ReviewTable.h"

#include <cstdio>
#include <fstream>
#include <map>
#include <stdexcept>

namespace soundgen {

namespace {

// The pattern must take exactly one double; text beyond 63 characters is cut.
std::string format(const char* pattern, double v) {
    char text[64];
    std::snprintf(text, sizeof text, pattern, v);
    return text;
}

// Builds the eleven fields without outer separators, which the Markdown caller adds itself. A dash
// marks a figure that does not apply or was not found.
std::string row(const ReviewEntry& e, const char* sep) {
    const Figures& f = e.figures;
    std::string s = e.name + sep + e.dir + sep + kindName(e.kind) + sep;
    s += format("%.2f", f.seconds) + sep + format("%.1f", f.peakDb) + sep + format("%.1f", f.lufs);
    s += sep + format("%.1f", f.onsetMs) + sep + (f.pitchHz > 0 ? format("%.0f", f.pitchHz) : "-");
    s += sep + format("%.0f", f.centroidHz) + sep;
    // Decided by kind and not by value, so a loop whose ratio is 0 shows 0.00 and not a dash.
    s += (e.kind == SoundKind::Loop ? format("%.2f", f.seamRatio) : "-") + sep;
    s += format("%.1f", double(e.bytes) / 1024.0);
    return s;
}

// Voice files are chara<position>_<line>...: group their figures by position.
void writeVoiceSummary(std::ofstream& md, const std::vector<ReviewEntry>& entries) {
    struct Sum {
        double pitch = 0, centroid = 0, seconds = 0;
        int pitched = 0, count = 0;
    };
    std::map<int, Sum> byPosition;
    for (const ReviewEntry& e : entries) {
        // The length check makes the character at index 5 readable.
        if (e.kind != SoundKind::Voice || e.name.size() < 6)
            continue;
        // A name starting with chara3_ is counted under 3; a new position starts with zeroed sums.
        Sum& s = byPosition[e.name[5] - '0'];
        s.centroid += e.figures.centroidHz;
        s.seconds += e.figures.seconds;
        ++s.count;
        // Entries without a pitch stay out of this mean: 200, 220 and 0 average to 210, not 140.
        if (e.figures.pitchHz > 0)
            s.pitch += e.figures.pitchHz, ++s.pitched;
    }
    md << "\n## Voices by patient (selection-screen position)\n\n"
       << "| position | lines | mean pitch Hz | mean centre Hz | mean length s |\n"
       << "|---|---|---|---|---|\n";
    // The map yields positions in ascending order. Each has a count of at least 1, but may have no
    // pitched entry, hence the guard on that division alone.
    for (const auto& [position, s] : byPosition) {
        md << "| " << position << " | " << s.count << " | "
           << format("%.0f", s.pitched ? s.pitch / s.pitched : 0.0) << " | "
           << format("%.0f", s.centroid / s.count) << " | " << format("%.2f", s.seconds / s.count)
           << " |\n";
    }
}

}  // namespace

void ReviewTable::write(const std::string& markdownPath, const std::string& tsvPath,
                        const std::vector<ReviewEntry>& entries, double buildSeconds) {
    std::ofstream md(markdownPath), tsv(tsvPath);
    if (!md || !tsv)
        throw std::runtime_error("cannot write the review table to " + markdownPath);
    // Summed in a pass of its own because the total is printed above the rows.
    std::size_t bytes = 0;
    for (const ReviewEntry& e : entries)
        bytes += e.bytes;
    md << "# Sunnyward sounds: review table\n\n"
       << entries.size() << " files, " << format("%.2f", double(bytes) / (1024.0 * 1024.0))
       << " MB, generated in " << format("%.1f", buildSeconds) << " s.\n\n"
       << "Peak in dBFS after decoding; loudness in LUFS (a mono file counted on both "
          "speakers); onset = first sound 40 dB under the peak; pitch = median fundamental of "
          "voiced frames (voices only); centre = spectral centroid; seam = loop-point step "
          "against the largest step within 64 samples of it (loops only; about 1 or less is "
          "clean).\n\n"
       << "| file | dir | kind | s | peak | LUFS | onset ms | pitch Hz | centre Hz | seam | KB |\n"
       << "|---|---|---|---|---|---|---|---|---|---|---|\n";
    tsv << "file\tdir\tkind\tseconds\tpeak_dbfs\tlufs\tonset_ms\tpitch_hz\tcentroid_hz\tseam\tkb\n";
    for (const ReviewEntry& e : entries) {
        md << "| " << row(e, " | ") << " |\n";
        tsv << row(e, "\t") << "\n";
    }
    writeVoiceSummary(md, entries);
}

}  // namespace soundgen
