// Off the phone the analytics calls are logged and recorded, nothing more.
#include <gtest/gtest.h>

#include <string>

#include "LogLines.h"
#include "app/AnalyticsLog.h"
#include "app/NativeCodeLauncher.h"

namespace {

// The analytics log is one object for the whole process, so it is emptied on both sides of each
// test and no entry leaks into the next.
class AnalyticsTest : public ::testing::Test {
  protected:
    void SetUp() override { AnalyticsLog::instance().clear(); }
    void TearDown() override { AnalyticsLog::instance().clear(); }
};

TEST_F(AnalyticsTest, CallsAreLoggedAndRecordedInOrder) {
    // An installed host would receive these calls as well; this test covers the case without one.
    ASSERT_EQ(NativeCodeLauncher::host(), nullptr);
    LogCapture log;
    NativeCodeLauncher::trackView("キャラクター選択");
    NativeCodeLauncher::trackEvent("ホーム", "スタート", "", -1);
    // The log line for an event carries only its action, while the record below keeps all four
    // fields.
    EXPECT_EQ(loggedLines(log), (std::vector<std::string>{"Sunnyward: track view: キャラクター選択",
                                                          "Sunnyward: track event: スタート"}));
    EXPECT_EQ(AnalyticsLog::instance().toJson(), nlohmann::json::parse(R"([
        {"view": "キャラクター選択"},
        {"category": "ホーム", "action": "スタート", "label": "", "value": -1}
    ])"));
}

TEST_F(AnalyticsTest, RecordKeepsOnlyTheLatestCalls) {
    LogCapture quiet;
    // Runs kCapacity + 1 times, from "view 0" to "view kCapacity", so exactly one entry, the
    // oldest, has to go.
    for (size_t i = 0; i <= AnalyticsLog::kCapacity; ++i) {
        NativeCodeLauncher::trackView("view " + std::to_string(i));
    }
    const auto& entries = AnalyticsLog::instance().entries();
    ASSERT_EQ(entries.size(), AnalyticsLog::kCapacity);
    EXPECT_EQ(entries.front().view, "view 1");
    EXPECT_EQ(entries.back().view, "view " + std::to_string(AnalyticsLog::kCapacity));
}

}  // namespace
