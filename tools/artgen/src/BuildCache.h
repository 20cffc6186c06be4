#pragma once

#include <map>
#include <string>

namespace artgen {

// Remembers, per output picture, a hash of the fully expanded SVG text it
// was drawn from. A picture is redrawn when that text changes (source,
// template, palette or manifest parameters) or when the file is gone.
class BuildCache {
  public:
    void load(const std::string& path);
    bool save(const std::string& path) const;

    bool upToDate(const std::string& output, const std::string& hash) const;
    void record(const std::string& output, const std::string& hash) { hashes_[output] = hash; }
    void forget(const std::string& output) { hashes_.erase(output); }
    const std::map<std::string, std::string>& hashes() const { return hashes_; }

  private:
    std::map<std::string, std::string> hashes_;
};

}  // namespace artgen
