#pragma once

#include <map>
#include <string>
#include <vector>

namespace artgen {

// One picture of the game: where it goes, which SVG draws it and the
// template values of this particular variant.
struct ManifestEntry {
    std::string output;  // relative to the resource root
    std::string source;  // relative to the svg folder
    std::map<std::string, std::string> params;
    int line = 0;
};

// The one list of every picture. Lines are
//   <output> <source> [key=value ...]
// with blank lines and `#` comments allowed.
class Manifest {
  public:
    // Reads the file; returns false and fills `error` on the first bad line
    // or on an output named twice.
    bool load(const std::string& path, std::string& error);
    // Parses manifest text (used by load and by tests).
    bool parse(const std::string& text, std::string& error);

    const std::vector<ManifestEntry>& entries() const { return entries_; }
    const std::string& path() const { return path_; }

  private:
    bool parseLine(const std::string& line, int number, std::string& error);

    std::string path_ = "manifest";
    std::vector<ManifestEntry> entries_;
};

}  // namespace artgen
