/*
 * Evaluates arithmetic text by recursive descent, computing the value while it reads. Control runs
 * from sums down through products and signs to numbers, parentheses and function calls, which
 * start again at sums. The levels share one read position and one error text; once an error is
 * set, the operator loops stop and the value is discarded at the top.
 */
#include "Expression.h"

#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <numbers>

namespace artgen {

std::optional<double> Expression::evaluate(const std::string& text, std::string& error) {
    Expression parser(text);
    const double value = parser.sum();
    parser.skipSpace();
    // Parsing stops at the first thing it cannot continue with, so leftover text is an error: "2
    // 3" reports "unexpected '3'".
    if (parser.error_.empty() && parser.pos_ != text.size()) {
        parser.error_ = "unexpected '" + text.substr(parser.pos_) + "'";
    }
    // The finite test catches results such as 1/0 or 5%0, which raise no parse error.
    if (!parser.error_.empty() || !std::isfinite(value)) {
        error = "bad expression '" + text + "': " +
                (parser.error_.empty() ? std::string("result is not a number") : parser.error_);
        return std::nullopt;
    }
    return value;
}

std::string Expression::format(double value) {
    // Values this small would print as 0.000000 or -0.000000; returning early avoids "-0".
    if (std::fabs(value) < 5e-7) {
        return "0";
    }
    char text[64];
    std::snprintf(text, sizeof text, "%.6f", value);
    std::string out = text;
    // Trimming stops at the decimal point, so 100.000000 becomes "100." and then "100", while
    // 3.500000 becomes "3.5".
    while (out.back() == '0') {
        out.pop_back();
    }
    if (out.back() == '.') {
        out.pop_back();
    }
    return out;
}

void Expression::skipSpace() {
    // The cast matters because isspace is undefined for negative char values.
    while (pos_ < text_.size() && std::isspace(static_cast<unsigned char>(text_[pos_]))) {
        ++pos_;
    }
}

bool Expression::accept(char c) {
    skipSpace();
    if (pos_ < text_.size() && text_[pos_] == c) {
        ++pos_;
        return true;
    }
    return false;
}

double Expression::sum() {
    double value = product();
    // Looping groups from the left: 10-4-3 is (10-4)-3 = 3. Taking whole products as operands
    // makes 2+3*4 equal 14.
    while (error_.empty()) {
        if (accept('+')) {
            value += product();
        } else if (accept('-')) {
            value -= product();
        } else {
            break;
        }
    }
    return value;
}

double Expression::product() {
    double value = unary();
    while (error_.empty()) {
        if (accept('*')) {
            value *= unary();
        } else if (accept('/')) {
            value /= unary();
        } else if (accept('%')) {
            // fmod keeps the sign of the dividend: -7 % 5 is -2.
            value = std::fmod(value, unary());
        } else {
            break;
        }
    }
    return value;
}

double Expression::unary() {
    if (accept('-')) {
        // Recursion permits repeated signs, and a sign after an operator: 2*-3 is -6.
        return -unary();
    }
    if (accept('+')) {
        return unary();
    }
    return primary();
}

double Expression::primary() {
    skipSpace();
    if (accept('(')) {
        const double value = sum();
        if (!accept(')')) {
            error_ = "missing ')'";
        }
        return value;
    }
    // Names are taken before strtod sees the text, which would otherwise accept "inf" and "nan" as
    // numbers.
    if (pos_ < text_.size() && std::isalpha(static_cast<unsigned char>(text_[pos_]))) {
        std::string name;
        while (pos_ < text_.size() && std::isalpha(static_cast<unsigned char>(text_[pos_]))) {
            name += text_[pos_++];
        }
        return call(name);
    }
    const char* begin = text_.c_str() + pos_;
    char* end = nullptr;
    const double value = std::strtod(begin, &end);
    // An unmoved end pointer means no number was read, which also covers the end of the text.
    if (end == begin) {
        error_ = "expected a number at '" + text_.substr(pos_) + "'";
        return 0;
    }
    pos_ += static_cast<std::size_t>(end - begin);
    return value;
}

double Expression::call(const std::string& name) {
    if (!accept('(')) {
        error_ = "expected '(' after " + name;
        return 0;
    }
    const double a = sum();
    double b = 0;
    const bool two = accept(',');
    if (two) {
        b = sum();
    }
    if (!accept(')')) {
        error_ = "missing ')' after " + name;
        return 0;
    }
    // Only sin and cos use this: sin(90) takes the sine of pi / 2, which is 1.
    const double rad = a * std::numbers::pi / 180.0;
    if (!two && name == "sin")
        return std::sin(rad);
    if (!two && name == "cos")
        return std::cos(rad);
    if (!two && name == "abs")
        return std::fabs(a);
    if (!two && name == "floor")
        return std::floor(a);
    if (!two && name == "round")
        return std::round(a);
    if (two && name == "min")
        return std::min(a, b);
    if (two && name == "max")
        return std::max(a, b);
    // A known name with the wrong argument count also ends here, so min(1) reports "unknown
    // function min(a)".
    error_ = "unknown function " + name + (two ? "(a, b)" : "(a)");
    return 0;
}

}  // namespace artgen
