/*
 * Turns manifest text into a list of entries, one line at a time, and stops at the first error.
 * Loading only reads the file and passes its text on to parsing. The path is stored first because
 * error messages start with it.
 */
#include "Manifest.h"

#include <fstream>
#include <set>
#include <sstream>

#include "TextUtil.h"

namespace artgen {

bool Manifest::load(const std::string& path, std::string& error) {
    path_ = path;
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = path + ": cannot open manifest";
        return false;
    }
    std::stringstream buffer;
    buffer << in.rdbuf();
    return parse(buffer.str(), error);
}

bool Manifest::parse(const std::string& text, std::string& error) {
    // Clearing first lets one object parse again; after an error, the entries read before it
    // remain.
    entries_.clear();
    std::istringstream in(text);
    std::string line;
    int number = 0;
    std::set<std::string> outputs;
    while (std::getline(in, line)) {
        ++number;
        if (!parseLine(line, number, error)) {
            return false;
        }
        // A blank line adds no entry, so the last entry still carries an older line number.
        // Without this test its output would be inserted again and reported as a duplicate.
        if (!entries_.empty() && entries_.back().line == number &&
            !outputs.insert(entries_.back().output).second) {
            error = path_ + ":" + std::to_string(number) + ": picture '" + entries_.back().output +
                    "' is listed twice";
            return false;
        }
    }
    return true;
}

bool Manifest::parseLine(const std::string& raw, int number, std::string& error) {
    const std::string line = stripComment(raw);
    std::istringstream words(line);
    ManifestEntry entry;
    entry.line = number;
    if (!(words >> entry.output)) {
        return true;  // blank or comment
    }
    const std::string where = path_ + ":" + std::to_string(number) + ": ";
    if (!(words >> entry.source)) {
        error = where + "picture '" + entry.output + "' names no source svg";
        return false;
    }
    std::string word;
    while (words >> word) {
        // The first '=' splits the word, so "a=b=c" gives key "a" and value "b=c". An empty value
        // is accepted, and a repeated key keeps its last value.
        const auto eq = word.find('=');
        if (eq == std::string::npos || eq == 0) {
            error = where + "expected key=value, got '" + word + "'";
            return false;
        }
        entry.params[word.substr(0, eq)] = word.substr(eq + 1);
    }
    // Two dots are refused anywhere in the output, even inside a file name.
    if (entry.output.find("..") != std::string::npos || entry.output.front() == '/') {
        error = where + "output '" + entry.output + "' must stay inside the resource root";
        return false;
    }
    entries_.push_back(std::move(entry));
    return true;
}

}  // namespace artgen
