#pragma once

#include <map>
#include <optional>
#include <string>

namespace artgen {

// A named set of template values read from a `key=value` file (`#` starts a
// comment, blank lines are ignored, spaces around key and value are trimmed).
class Palette {
  public:
    bool load(const std::string& path, std::string& error);
    void set(const std::string& key, const std::string& value) { values_[key] = value; }
    std::optional<std::string> find(const std::string& key) const;
    const std::string& path() const { return path_; }

  private:
    std::string path_;
    std::map<std::string, std::string> values_;
};

}  // namespace artgen
