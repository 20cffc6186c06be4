#pragma once

#include <string>

// The host application's side of the analytics calls. On the phone the host
// is reached through the Java native interface (JniAnalyticsHost); on other
// platforms no host is installed and the calls are only logged and recorded.
class AnalyticsHost {
  public:
    virtual ~AnalyticsHost() = default;
    virtual void trackView(const std::string& view) = 0;
    virtual void trackEvent(const std::string& category, const std::string& action,
                            const std::string& label, int value) = 0;
};
