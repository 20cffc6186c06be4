#pragma once

#include <optional>

namespace engine {

// The user's language as far as the game cares: Japanese or anything else.
class Language {
  public:
    enum Value { Japanese, Other };

    // The override when one is set, else the system locale (LC_ALL,
    // LC_MESSAGES, LANG; "ja..." means Japanese).
    static Value current();
    // Forces a language (tests, scripted runs); nullopt returns to the locale.
    static void setOverride(std::optional<Value> language);
};

}  // namespace engine
