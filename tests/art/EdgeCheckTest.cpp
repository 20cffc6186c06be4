// The cut-off check of the picture generator: a shape that reaches a side
// of its picture is reported unless its manifest line allows that side.
#include <cairo.h>
#include <gtest/gtest.h>

#include <string>

#include "EdgeChecker.h"
#include "Manifest.h"
#include "TempDir.h"

namespace {

using artgen::EdgeChecker;

// A 40 x 30 picture with one filled rectangle of the given alpha.
void writePicture(const std::string& path, double x, double y, double w, double h, double alpha) {
    // An ARGB32 surface starts fully transparent, so the rectangle is the only thing in the
    // picture with any alpha. Cairo's y runs down here, so y = 0 touches the top side.
    cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 40, 30);
    cairo_t* cr = cairo_create(s);
    cairo_set_source_rgba(cr, 0.9, 0.2, 0.2, alpha);
    cairo_rectangle(cr, x, y, w, h);
    cairo_fill(cr);
    cairo_destroy(cr);
    cairo_surface_write_to_png(s, path.c_str());
    cairo_surface_destroy(s);
}

struct EdgeCase {
    const char* name;
    double x, y, w, h, alpha;
    const char* edges;     // the manifest line's edges= ("" for none)
    const char* reported;  // the sides named in the problem ("" for none)
};

// A side is reached when the rectangle ends on it: x 5 + w 35 = 40 touches the right, y 10 + h 20
// = 30 the bottom. The sides are compared as one string, so their order in the last column
// matters.
const EdgeCase kCases[] = {
    {"shape well inside", 5, 5, 30, 20, 1.0, "", ""},
    {"halo cut on the right", 5, 5, 35, 20, 1.0, "", "right"},
    {"shadow cut at the bottom and left", 0, 10, 20, 20, 1.0, "", "bottom,left"},
    {"background meant to fill the picture", 0, 0, 40, 30, 1.0, "all", ""},
    {"limb meant to join at the top", 10, 0, 20, 20, 1.0, "top", ""},
    {"allowed top, but cut on the right too", 10, 0, 30, 20, 1.0, "top", "right"},
    {"a faint glow reaching the edge", 0, 0, 40, 30, 0.05, "", ""},
    {"a soft but visible glow reaching the edge", 0, 0, 40, 30, 0.3, "", "top,bottom,left,right"},
};

TEST(EdgeCheck, ReportsShapesCutOffOnSidesTheyDoNotAllow) {
    TempDir dir;
    std::string manifestText;
    int line = 0;
    for (const EdgeCase& c : kCases) {
        const std::string name = "images-mdpi/case" + std::to_string(line++) + ".png";
        // Cairo makes no missing folders, so images-mdpi has to exist before writePicture runs.
        dir.write(name, "");
        writePicture(dir.file(name), c.x, c.y, c.w, c.h, c.alpha);
        manifestText += name + " world/x.svg" +
                        (*c.edges ? std::string(" edges=") + c.edges : std::string()) + "\n";
    }
    artgen::Manifest manifest;
    std::string error;
    ASSERT_TRUE(manifest.parse(manifestText, error)) << error;
    const auto problems = EdgeChecker::problems(manifest, dir.path());
    // Counting from 0 again rebuilds the same file names in the same order as the first loop.
    line = 0;
    for (const EdgeCase& c : kCases) {
        SCOPED_TRACE(c.name);
        const std::string name = "case" + std::to_string(line++) + ".png";
        std::string found;
        for (const auto& p : problems) {
            if (p.find(name + " is cut off at its ") != std::string::npos) {
                // Skips the 8 characters of " at its ", then keeps the text up to the next space,
                // such as "bottom,left". With no matching problem, found stays empty, which is
                // what a case without a cut expects.
                found = p.substr(p.find(" at its ") + 8);
                found = found.substr(0, found.find(' '));
            }
        }
        EXPECT_EQ(found, c.reported);
    }
}

TEST(EdgeCheck, UnknownSideIsAnErrorOfTheLine) {
    artgen::Manifest manifest;
    std::string error;
    // Parsing accepts the unknown side; only reading the edges value rejects it.
    ASSERT_TRUE(manifest.parse("images-mdpi/a.png world/a.svg edges=top,upside\n", error));
    int sides = 0;
    EXPECT_FALSE(EdgeChecker::allowedSides(manifest.entries()[0], sides, error));
    EXPECT_NE(error.find("upside"), std::string::npos) << error;
    TempDir dir;
    // The folder holds no a.png, yet exactly one problem is expected, and it must be the one about
    // the side.
    const auto problems = EdgeChecker::problems(manifest, dir.path());
    ASSERT_EQ(problems.size(), 1u);
    EXPECT_NE(problems[0].find("upside"), std::string::npos);
}

}  // namespace
