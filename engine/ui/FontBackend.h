#pragma once

#include <string>

#include "engine/core/Size.h"
#include "engine/ui/TextAlign.h"

namespace engine {

// Measures text for labels. The platform installs one that uses real fonts;
// without it labels estimate their size.
class FontBackend {
  public:
    virtual ~FontBackend();
    // Size of `text` set in `font` at `size` points. With non-zero
    // `dimensions` the text wraps to that width and the result is the box.
    virtual Size measure(const std::string& text, const std::string& font, float size,
                         Size dimensions, TextAlign align) = 0;
};

}  // namespace engine
