#pragma once

#include <cstddef>
#include <deque>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

// What the game sent to analytics in this process, for the state dump and
// tests. Kept in memory only; nothing leaves the machine. Holds the most
// recent kCapacity calls so a long session cannot grow it without bound.
class AnalyticsLog {
  public:
    struct Entry {
        enum class Kind { View, Event };
        Kind kind = Kind::View;
        std::string view;                     // View only
        std::string category, action, label;  // Event only
        int value = 0;                        // Event only
    };
    static constexpr size_t kCapacity = 1000;

    static AnalyticsLog& instance();

    void recordView(const std::string& view);
    void recordEvent(const std::string& category, const std::string& action,
                     const std::string& label, int value);
    const std::deque<Entry>& entries() const { return entries_; }
    void clear() { entries_.clear(); }
    // The state dump's "analytics" section: oldest first, a view as
    // {"view"}, an event as {"category", "action", "label", "value"}.
    nlohmann::json toJson() const;
    // One short line per call, oldest first: "view <name>" or
    // "event <category>/<action>/<label>/<value>".
    std::vector<std::string> lines() const;

  private:
    void append(Entry entry);

    std::deque<Entry> entries_;
};
