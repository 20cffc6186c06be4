/*
 * Keeps a label's content size in step with its text. init and the setters end in remeasure, which
 * asks the installed backend or, when there is none, falls back on estimateSize. Drawing does no
 * layout of its own: it passes the label and its transform to the renderer.
 */
#include "engine/ui/Label.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Create.h"
#include "engine/render/Renderer.h"
#include "engine/ui/FontBackend.h"

namespace engine {

namespace {
FontBackend* g_backend = nullptr;

// Counts the bytes that are not UTF-8 continuation bytes (binary 10xxxxxx), so a character counts
// once however long it is: "é" is 0xC3 0xA9 and only 0xC3 is counted.
size_t codePoints(const std::string& s, size_t begin, size_t end) {
    size_t n = 0;
    for (size_t i = begin; i < end; ++i) {
        if ((static_cast<unsigned char>(s[i]) & 0xC0) != 0x80) {
            ++n;
        }
    }
    return n;
}
}  // namespace

Label* Label::create(const std::string& text, const std::string& font, float size) {
    return engine::create<Label>(text, font, size);
}

Label* Label::create(const std::string& text, const std::string& font, float size, Size dimensions,
                     TextAlign align) {
    return engine::create<Label>(text, font, size, dimensions, align);
}

bool Label::init(const std::string& text, const std::string& font, float size) {
    return init(text, font, size, Size(), TextAlign::Center);
}

bool Label::init(const std::string& text, const std::string& font, float size, Size dimensions,
                 TextAlign align) {
    if (!Node::init()) {
        return false;
    }
    text_ = text;
    font_ = font;
    fontSize_ = size;
    dimensions_ = dimensions;
    align_ = align;
    setAnchorPoint(Point(0.5f, 0.5f));
    remeasure();
    return true;
}

void Label::setString(const std::string& text) {
    if (text != text_) {
        text_ = text;
        remeasure();
    }
}

void Label::setFontSize(float size) {
    fontSize_ = size;
    remeasure();
}

void Label::setHorizontalAlignment(TextAlign align) {
    align_ = align;
    remeasure();
}

void Label::setDimensions(Size dimensions) {
    dimensions_ = dimensions;
    remeasure();
}

void Label::remeasure() {
    Size size = g_backend != nullptr
                    ? g_backend->measure(text_, font_, fontSize_, dimensions_, align_)
                    : estimateSize(text_, fontSize_, dimensions_);
    setContentSize(size);
}

Size Label::estimateSize(const std::string& text, float size, Size dimensions) {
    size_t lines = 1;
    size_t longest = 0;
    size_t start = 0;
    // Goes one step past the last character so that the final line, which no newline ends, is
    // measured too.
    for (size_t i = 0; i <= text.size(); ++i) {
        if (i == text.size() || text[i] == '\n') {
            longest = std::max(longest, codePoints(text, start, i));
            if (i < text.size()) {
                ++lines;
            }
            start = i + 1;
        }
    }
    // For "ab\ncde" at size 10 the longest line is 3 and there are 2 lines, which gives 18 by 24.
    Size natural(0.6f * size * static_cast<float>(longest),
                 1.2f * size * static_cast<float>(lines));
    // A full box wins over the text, even when the text would not fit in it.
    if (dimensions.width > 0 && dimensions.height > 0) {
        return dimensions;
    }
    // A box narrower than one character still counts one per line, which keeps the divisions below
    // away from zero.
    if (dimensions.width > 0) {
        // Wraps to the box width: as many lines as the text needs.
        float perLine = std::max(1.0f, std::floor(dimensions.width / (0.6f * size)));
        size_t total = 0;
        start = 0;
        size_t wrapped = 0;
        for (size_t i = 0; i <= text.size(); ++i) {
            if (i == text.size() || text[i] == '\n') {
                size_t n = codePoints(text, start, i);
                // Rounds up, and an empty line still takes one. At size 10 and width 32, 5
                // characters fit, so a line of 12 takes (12 + 4) / 5 = 3 lines and adds 36 to the
                // height.
                wrapped += std::max<size_t>(
                    1, (n + static_cast<size_t>(perLine) - 1) / static_cast<size_t>(perLine));
                total += n;
                start = i + 1;
            }
        }
        return Size(dimensions.width, 1.2f * size * static_cast<float>(wrapped));
    }
    return natural;
}

void Label::draw(Renderer& renderer, const AffineTransform& nodeToWorld) {
    // Empty text may still have a height, one line by the estimate, but there is nothing to draw.
    if (!text_.empty()) {
        renderer.drawLabel(*this, nodeToWorld);
    }
}

// Labels that already exist keep their content size until something makes them remeasure.
void Label::setFontBackend(FontBackend* backend) {
    g_backend = backend;
}

FontBackend* Label::getFontBackend() {
    return g_backend;
}

}  // namespace engine
