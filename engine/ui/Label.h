#pragma once

#include <string>

#include "engine/scene/Node.h"
#include "engine/ui/TextAlign.h"

namespace engine {

class FontBackend;

// A line or box of text. Its content size comes from the installed font
// backend; without one it is estimated: 0.6 x size per character (UTF-8
// code point) of the longest line and 1.2 x size per line; a box with
// dimensions has exactly those dimensions. Anchor point (0.5, 0.5).
class Label : public Node {
  public:
    static Label* create(const std::string& text, const std::string& font, float size);
    static Label* create(const std::string& text, const std::string& font, float size,
                         Size dimensions, TextAlign align);
    bool init(const std::string& text, const std::string& font, float size);
    bool init(const std::string& text, const std::string& font, float size, Size dimensions,
              TextAlign align);

    void setString(const std::string& text);
    const std::string& getString() const { return text_; }
    const std::string& getFontName() const { return font_; }
    float getFontSize() const { return fontSize_; }
    void setFontSize(float size);
    void setHorizontalAlignment(TextAlign align);
    TextAlign getHorizontalAlignment() const { return align_; }
    void setDimensions(Size dimensions);
    Size getDimensions() const { return dimensions_; }

    void draw(Renderer& renderer, const AffineTransform& nodeToWorld) override;
    std::string text() const override { return text_; }

    // Not owned; nullptr returns to estimating.
    static void setFontBackend(FontBackend* backend);
    static FontBackend* getFontBackend();
    static Size estimateSize(const std::string& text, float size, Size dimensions);

  private:
    void remeasure();

    std::string text_;
    std::string font_;
    float fontSize_ = 12;
    Size dimensions_;
    TextAlign align_ = TextAlign::Center;
};

}  // namespace engine
