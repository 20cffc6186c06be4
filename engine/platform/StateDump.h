#pragma once

#include <functional>
#include <nlohmann/json.hpp>
#include <string>
#include <utility>
#include <vector>

namespace engine {

class Node;

// The JSON state dump that scripted runs and QA read. Built-in sections:
//   time      virtual seconds stepped so far
//   running   class name of the running scene
//   scenes    class names of the navigation list, oldest first
//             (default: the director's scene stack; the game registers its own)
//   tree      the running scene's node tree
//   audio     music, effects and the audio event log
//   analytics every view and event reported (empty until the game registers it)
// A section registered under one of these names replaces the built-in one;
// any other name adds a section.
class StateDump {
  public:
    using Provider = std::function<nlohmann::json()>;

    static StateDump& instance();

    void registerSection(const std::string& name, Provider provider);
    void unregisterSection(const std::string& name);
    bool hasSection(const std::string& name) const;

    nlohmann::json build() const;
    // Writes build() to `path`; false (with one log line) when it cannot.
    bool writeFile(const std::string& path) const;

    // One node and its subtree as the `tree` section shows it.
    static nlohmann::json nodeTree(const Node& node);
    // A node's box on screen in window pixels, top-left origin.
    static nlohmann::json screenBox(const Node& node);
    static nlohmann::json audioSection();

  private:
    StateDump() = default;
    const Provider* find(const std::string& name) const;

    std::vector<std::pair<std::string, Provider>> sections_;
};

}  // namespace engine
