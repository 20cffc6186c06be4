#pragma once

#include <optional>
#include <string>

#include "engine/io/PlistValue.h"

namespace engine {

// Reads XML property lists: nested dictionaries and arrays; strings,
// integers, reals, dates and data as their text; <true/> and <false/> as
// "true" and "false".
class PropertyList {
  public:
    // `name` goes through FileUtils. A missing or malformed file yields
    // nullopt and one log line.
    static std::optional<PlistValue> readFile(const std::string& name);
    static std::optional<PlistValue> parse(const std::string& xml, const std::string& what);
};

}  // namespace engine
