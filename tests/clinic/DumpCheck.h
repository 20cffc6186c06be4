// Reading the state dumps a scripted run writes (`dump FILE` in a script)
// and finding nodes in them, shared by the script checkers. Each failed
// check is printed on stderr after the checker's name and counted.
#pragma once

#include <functional>
#include <initializer_list>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

class DumpCheck {
  public:
    using json = nlohmann::json;
    using Match = std::function<bool(const json&)>;

    explicit DumpCheck(std::string checker);

    void fail(const std::string& what);
    int failures() const { return failures_; }

    // DIR/NAME parsed. A missing file is a failure and gives an empty
    // object; so is a dump lacking one of the `needed` top-level keys.
    json load(const std::string& dir, const std::string& name,
              std::initializer_list<const char*> needed = {});

    // Every node of the tree (from a dump or from a node) that matches,
    // depth first; the pointers point into `from`.
    static std::vector<const json*> findAll(const json& from, const Match& match);
    // Only nodes shown on screen: visible with every ancestor.
    static std::vector<const json*> findShown(const json& from, const Match& match);
    static const json* findType(const json& from, const std::string& type);
    // How often the audio log says FILE was started as an effect.
    static int timesPlayed(const json& dump, const std::string& file);

  private:
    std::string checker_;
    int failures_ = 0;
};
