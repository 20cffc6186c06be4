/*
 * Tests the art generator's text side: filling templates, reading the manifest and formatting
 * numbers. The ArtTemplate fixture builds a small template tree and three palettes, and its fill
 * helper runs a new expander over them for each text. The manifest and expression tests need no
 * files and work on strings alone. Failing input is checked through the error text as well as the
 * result.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "Expression.h"
#include "Manifest.h"
#include "TemplateExpander.h"

namespace {

using artgen::Palette;
using artgen::TemplateExpander;

class ArtTemplate : public ::testing::Test {
  protected:
    void SetUp() override {
        // The process id keeps test programs running at the same time out of each other's folders.
        root_ =
            std::filesystem::temp_directory_path() / ("art_template_" + std::to_string(::getpid()));
        std::filesystem::create_directories(root_ / "part");
        // The XML header and the outer svg element are there so that the include case can show
        // that both are stripped.
        std::ofstream(root_ / "part/dot.svg")
            << "<?xml version=\"1.0\"?>\n<svg width=\"4\" height=\"4\"><circle "
               "r=\"{{r}}\"/></svg>\n";
        line_.set("r", "7");
        line_.set("style", "dot");
        // The value names itself, so expanding it never ends by itself; the error case below
        // relies on the depth limit to stop it.
        line_.set("loop", "{{loop}}");
        set_.set("skin", "#f0c090");
        // This value is itself a token, which shows that values are expanded again after they are
        // looked up.
        set_.set("skin_edge", "{{skin}}");
        common_.set("skin", "#000000");
        common_.set("line", "#5a3a2a");
    }
    void TearDown() override { std::filesystem::remove_all(root_); }

    bool fill(const std::string& text, std::string& out, std::string& error) {
        // The palettes are listed nearest first. `skin` is in both set_ and common_, and set_
        // gives the answer because it comes earlier.
        TemplateExpander expander(root_.string(), {&line_, &set_, &common_});
        return expander.expand(text, out, error);
    }

    std::filesystem::path root_;
    Palette line_, set_, common_;
};

TEST_F(ArtTemplate, FillsTokens) {
    struct Case {
        const char* text;
        const char* expected;
    };
    // Inner tokens are filled before the outer one is worked out: {{r}} becomes 7, then 7 * 2 +
    // 0.5 gives 14.5. In the same way {{style}} becomes "dot", so the include reads part/dot.svg
    // and fills its r with 7.
    const Case cases[] = {
        {"fill=\"{{skin}}\"", "fill=\"#f0c090\""},          // nearer palette wins
        {"{{ line }}", "#5a3a2a"},                          // spaces inside are trimmed
        {"{{skin_edge}}", "#f0c090"},                       // a value with a token
        {"{{eye|#123456}}", "#123456"},                     // fallback
        {"{{r|3}}", "7"},                                   // fallback unused
        {"{{= {{r}} * 2 + 0.5}}", "14.5"},                  // nested arithmetic
        {"{{= cos(180) * 3}}", "-3"},                       // degrees
        {"{{> part/{{style}}.svg}}", "<circle r=\"7\"/>"},  // include, inside <svg> only
        {"a{b}c", "a{b}c"},                                 // single braces stay (CSS)
    };
    for (const auto& c : cases) {
        std::string out, error;
        EXPECT_TRUE(fill(c.text, out, error)) << c.text << ": " << error;
        EXPECT_EQ(out, c.expected) << c.text;
    }
}

// Every failure must name its cause: the token that has no value, the path that cannot be
// included, or the kind of mistake. The tests look for that part of the message and leave the rest
// of the wording free.
TEST_F(ArtTemplate, ReportsWhatCannotBeFilled) {
    struct Case {
        const char* text;
        const char* mentions;
    };
    const Case cases[] = {
        {"fill=\"{{hair}}\"", "{{hair}}"},
        {"{{loop}}", "too deep"},
        {"{{skin", "unclosed"},
        {"{{= 2 +}}", "bad expression"},
        {"{{> part/none.svg}}", "part/none.svg"},
        {"{{> ../etc/passwd}}", "../etc/passwd"},
    };
    for (const auto& c : cases) {
        std::string out, error;
        EXPECT_FALSE(fill(c.text, out, error)) << c.text;
        EXPECT_NE(error.find(c.mentions), std::string::npos) << c.text << ": " << error;
    }
}

TEST(ArtManifest, ParsesLinesAndKeepsColourValues) {
    artgen::Manifest manifest;
    std::string error;
    // A `#` starts a comment at the head of a line or after a space, but the one inside
    // tint=#ff0000 belongs to the value.
    ASSERT_TRUE(
        manifest.parse("# head\n\n"
                       "images-mdpi/a.png  x/a.svg  set=3 tint=#ff0000  # note\n",
                       error))
        << error;
    ASSERT_EQ(manifest.entries().size(), 1u);
    const auto& entry = manifest.entries()[0];
    EXPECT_EQ(entry.output, "images-mdpi/a.png");
    EXPECT_EQ(entry.source, "x/a.svg");
    EXPECT_EQ(entry.params.at("set"), "3");
    EXPECT_EQ(entry.params.at("tint"), "#ff0000");
    EXPECT_EQ(entry.line, 3);
}

TEST(ArtManifest, RejectsBadLines) {
    const char* cases[] = {
        "images-mdpi/a.png x.svg\nimages-mdpi/a.png y.svg\n",  // listed twice
        "images-mdpi/a.png\n",                                 // no source
        "images-mdpi/a.png x.svg novalue\n",                   // not key=value
        "../outside.png x.svg\n",                              // escapes the tree
    };
    for (const char* text : cases) {
        artgen::Manifest manifest;
        std::string error;
        EXPECT_FALSE(manifest.parse(text, error)) << text;
        EXPECT_FALSE(error.empty());
    }
}

TEST(ArtExpression, FormatsPlainDecimals) {
    EXPECT_EQ(artgen::Expression::format(12.0), "12");
    EXPECT_EQ(artgen::Expression::format(-0.25), "-0.25");
    // Results are plain decimals without an exponent, so a value this small comes out as zero.
    EXPECT_EQ(artgen::Expression::format(1e-9), "0");
    std::string error;
    // Division by zero gives no value at all, so an infinity never reaches a picture.
    EXPECT_FALSE(artgen::Expression::evaluate("1/0", error).has_value());
}

}  // namespace
