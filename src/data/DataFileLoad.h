#pragma once

#include <optional>
#include <string>

#include "engine/io/PlistValue.h"

// One read of a game data file (a property list found through the search
// paths) and the reporting of what is wrong in it.
//
// The data files are read again for every visit; their problems are news
// only the first time a given content of the file is read, so each problem
// is logged once per file load, not once per visit.
class DataFileLoad {
  public:
    explicit DataFileLoad(const std::string& fileName);

    // The parsed file; nullopt when it is missing or malformed (already logged).
    const std::optional<engine::PlistValue>& root() const { return root_; }
    // Logs "<file>: <problem>" when this content of the file is read for the
    // first time; quiet on later reads of the same content.
    void report(const std::string& problem) const;

  private:
    std::string fileName_;
    std::optional<engine::PlistValue> root_;
    bool news_ = true;
};
