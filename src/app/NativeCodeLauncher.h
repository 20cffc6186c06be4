#pragma once

#include <string>

class AnalyticsHost;

// The game's two analytics calls. Each is logged and recorded in the
// AnalyticsLog, then handed to the host application when one is installed
// (on the phone: a JniAnalyticsHost). Failures are logged and swallowed.
class NativeCodeLauncher {
  public:
    static void trackView(const std::string& view);
    static void trackEvent(const std::string& category, const std::string& action,
                           const std::string& label, int value);

    // `host` is not owned; nullptr (the default) means no host application.
    static void setHost(AnalyticsHost* host);
    static AnalyticsHost* host();
};
