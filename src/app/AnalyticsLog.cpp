/*
 * Keeps a bounded, in-memory record of analytics calls and renders it as JSON or as text lines.
 * Both record functions fill an Entry and pass it to append, which alone adds to the queue and
 * holds it to its capacity. The two renderers walk that queue from the front, so their output runs
 * oldest first.
 */
#include "app/AnalyticsLog.h"

#include <utility>

AnalyticsLog& AnalyticsLog::instance() {
    static AnalyticsLog* log = new AnalyticsLog();  // lives until the process ends
    return *log;
}

void AnalyticsLog::recordView(const std::string& view) {
    Entry entry;
    entry.kind = Entry::Kind::View;
    entry.view = view;
    append(std::move(entry));
}

void AnalyticsLog::recordEvent(const std::string& category, const std::string& action,
                               const std::string& label, int value) {
    Entry entry;
    entry.kind = Entry::Kind::Event;
    entry.category = category;
    entry.action = action;
    entry.label = label;
    entry.value = value;
    append(std::move(entry));
}

void AnalyticsLog::append(Entry entry) {
    // Room is made before adding, so the size never passes kCapacity: with 1000 held, the next
    // call drops the oldest.
    if (entries_.size() == kCapacity) {
        entries_.pop_front();
    }
    entries_.push_back(std::move(entry));
}

nlohmann::json AnalyticsLog::toJson() const {
    // An explicit array makes an empty log come out as [] rather than null.
    auto calls = nlohmann::json::array();
    for (const auto& entry : entries_) {
        if (entry.kind == Entry::Kind::View) {
            calls.push_back({{"view", entry.view}});
        } else {
            calls.push_back({{"category", entry.category},
                             {"action", entry.action},
                             {"label", entry.label},
                             {"value", entry.value}});
        }
    }
    return calls;
}

std::vector<std::string> AnalyticsLog::lines() const {
    std::vector<std::string> lines;
    for (const Entry& entry : entries_) {
        if (entry.kind == Entry::Kind::View) {
            lines.push_back("view " + entry.view);
        } else {
            lines.push_back("event " + entry.category + "/" + entry.action + "/" + entry.label +
                            "/" + std::to_string(entry.value));
        }
    }
    return lines;
}
