/*
 * Sends each analytics call first to the log, then to the in-memory record and last to the host,
 * if one is set. The record is therefore complete even when no host is installed.
 */
#include "app/NativeCodeLauncher.h"

#include "app/AnalyticsHost.h"
#include "app/AnalyticsLog.h"
#include "app/GameLog.h"
#include "engine/platform/Log.h"

namespace {
AnalyticsHost* g_host = nullptr;
}

void NativeCodeLauncher::trackView(const std::string& view) {
    engine::logDebug(kGameLogTag, "track view: %s", view.c_str());
    AnalyticsLog::instance().recordView(view);
    if (g_host != nullptr) {
        g_host->trackView(view);
    }
}

void NativeCodeLauncher::trackEvent(const std::string& category, const std::string& action,
                                    const std::string& label, int value) {
    // The log line shows just the action; category, label and value are kept in the record.
    engine::logDebug(kGameLogTag, "track event: %s", action.c_str());
    AnalyticsLog::instance().recordEvent(category, action, label, value);
    if (g_host != nullptr) {
        g_host->trackEvent(category, action, label, value);
    }
}

void NativeCodeLauncher::setHost(AnalyticsHost* host) {
    g_host = host;
}

AnalyticsHost* NativeCodeLauncher::host() {
    return g_host;
}
