#pragma once

#include <string>
#include <vector>

#include "Palette.h"

namespace artgen {

// Fills the `{{...}}` tokens of an SVG template. Tokens nest and are
// resolved innermost first; a value may itself contain tokens.
//   {{key}}            value from the first palette that has it
//   {{key|fallback}}   the same, `fallback` when no palette has it
//   {{= expression}}   arithmetic, see Expression
//   {{> file.svg}}     the text of another file under the svg folder (for a
//                      whole SVG document only what is inside <svg>...</svg>)
// Palettes are searched in the order given (manifest line first).
class TemplateExpander {
  public:
    TemplateExpander(std::string svgRoot, std::vector<const Palette*> palettes)
        : svgRoot_(std::move(svgRoot)), palettes_(std::move(palettes)) {}

    // Returns false and fills `error` on the first token that cannot be filled.
    bool expand(const std::string& text, std::string& out, std::string& error) const;

  private:
    bool expandAt(const std::string& text, std::string& out, int depth, std::string& error) const;
    bool resolve(const std::string& token, std::string& value, int depth, std::string& error) const;
    bool include(const std::string& file, std::string& value, std::string& error) const;

    std::string svgRoot_;
    std::vector<const Palette*> palettes_;
};

}  // namespace artgen
