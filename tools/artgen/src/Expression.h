#pragma once

#include <optional>
#include <string>

namespace artgen {

// Evaluates the small arithmetic of `{{= ...}}` tokens: numbers, + - * / %,
// parentheses and the functions sin, cos (degrees), min, max, abs, floor,
// round. Used for numbered variants (frame 7 of 50 turns 7 * 7.2 degrees).
class Expression {
  public:
    static std::optional<double> evaluate(const std::string& text, std::string& error);
    // Shortest plain decimal form (no exponent), e.g. 12, 3.5, -0.25.
    static std::string format(double value);

  private:
    explicit Expression(const std::string& text) : text_(text) {}
    double sum();
    double product();
    double unary();
    double primary();
    double call(const std::string& name);
    void skipSpace();
    bool accept(char c);

    const std::string& text_;
    std::size_t pos_ = 0;
    std::string error_;
};

}  // namespace artgen
