/*
 * Fills tokens by recursion. expandAt copies plain text through, expands the inside of a token,
 * has resolve turn it into a value, and expands that value in turn into the output. Both
 * recursions go one level deeper, so one depth limit bounds them. On failure the error passes up
 * unchanged and the output keeps what was written so far. The palettes are held as plain pointers
 * and must outlive the expander.
 */
#include "TemplateExpander.h"

#include "Expression.h"
#include "TextUtil.h"

namespace artgen {

namespace {

// Ends self-reference: with a={{a}}, each round goes one level deeper until the limit stops it.
// Depths 0 to 24 are accepted.
constexpr int kMaxDepth = 24;

// Index of the "}}" closing the "{{" that starts at `open`, or npos.
std::size_t findClose(const std::string& text, std::size_t open) {
    // Counts nested pairs, stepping over both braces of each. In "{{a{{b}}}}" the depth goes 1, 2,
    // 1, 0 and the result is index 8.
    int depth = 0;
    for (std::size_t i = open; i + 1 < text.size(); ++i) {
        if (text[i] == '{' && text[i + 1] == '{') {
            ++depth;
            ++i;
        } else if (text[i] == '}' && text[i + 1] == '}') {
            if (--depth == 0) {
                return i;
            }
            ++i;
        }
    }
    return std::string::npos;
}

// The children of the root <svg> element of a whole document, or the text
// itself for a fragment.
std::string svgBody(const std::string& text) {
    const auto root = text.find("<svg");
    if (root == std::string::npos) {
        return text;
    }
    // The first '>' ends the root's opening tag, and the search from the back finds the last
    // closing tag, so nested <svg> elements stay whole.
    const auto start = text.find('>', root);
    const auto end = text.rfind("</svg>");
    if (start == std::string::npos || end == std::string::npos || end < start) {
        return text;
    }
    return text.substr(start + 1, end - start - 1);
}

}  // namespace

bool TemplateExpander::expand(const std::string& text, std::string& out, std::string& error) const {
    out.clear();
    return expandAt(text, out, 0, error);
}

bool TemplateExpander::expandAt(const std::string& text, std::string& out, int depth,
                                std::string& error) const {
    if (depth > kMaxDepth) {
        error = "tokens nest too deep (a value that names itself?)";
        return false;
    }
    std::size_t pos = 0;
    while (pos < text.size()) {
        const auto open = text.find("{{", pos);
        if (open == std::string::npos) {
            out.append(text, pos, std::string::npos);
            break;
        }
        out.append(text, pos, open - pos);
        const auto close = findClose(text, open);
        if (close == std::string::npos) {
            error = "unclosed token '" + text.substr(open, 40) + "'";
            return false;
        }
        std::string inner;
        // With tone=2, "{{skin_{{tone}}}}" becomes the key skin_2 before any lookup of the outer
        // token.
        if (!expandAt(text.substr(open + 2, close - open - 2), inner, depth + 1, error)) {
            return false;
        }
        std::string value;
        if (!resolve(trim(inner), value, depth, error) || !expandAt(value, out, depth + 1, error)) {
            return false;
        }
        pos = close + 2;
    }
    return true;
}

bool TemplateExpander::resolve(const std::string& token, std::string& value, int depth,
                               std::string& error) const {
    (void)depth;
    // The '=' and '>' forms are tested before '|' is looked for, so a '|' inside them does not
    // start a fallback.
    if (!token.empty() && token[0] == '=') {
        const auto number = Expression::evaluate(token.substr(1), error);
        if (!number) {
            return false;
        }
        value = Expression::format(*number);
        return true;
    }
    if (!token.empty() && token[0] == '>') {
        return include(trim(token.substr(1)), value, error);
    }
    const auto bar = token.find('|');
    // Without a bar the length is npos, which takes the whole token as the key.
    const std::string key = trim(token.substr(0, bar));
    for (const Palette* palette : palettes_) {
        if (auto found = palette->find(key)) {
            value = *found;
            return true;
        }
    }
    // An empty fallback, as in "{{key|}}", counts as a value and yields nothing instead of an
    // error.
    if (bar != std::string::npos) {
        value = trim(token.substr(bar + 1));
        return true;
    }
    error = "token '{{" + key + "}}' has no value";
    return false;
}

bool TemplateExpander::include(const std::string& file, std::string& value,
                               std::string& error) const {
    std::string text;
    // A name with ".." anywhere in it is refused before a read is tried.
    if (file.find("..") != std::string::npos || !readFile(svgRoot_ + "/" + file, text)) {
        error = "cannot include '" + file + "'";
        return false;
    }
    // Tokens in the included text are still unfilled here; expandAt fills them when it expands the
    // value.
    value = svgBody(text);
    return true;
}

}  // namespace artgen
