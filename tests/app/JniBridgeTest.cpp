// The analytics bridge against a real Java virtual machine that has the
// host class on its class path.
#include <gtest/gtest.h>
#include <jni.h>

#include <string>
#include <thread>

#include "JavaMachine.h"
#include "LogLines.h"
#include "app/AnalyticsLog.h"
#include "app/JniAnalyticsHost.h"
#include "app/NativeCodeLauncher.h"

namespace {

// Runs the bridge against a real machine and reads back what arrived through a static Java method.
// The machine and the host class outlive each test, so their state has to be drained between
// tests.
class JniBridgeTest : public ::testing::Test {
  protected:
    void SetUp() override {
        vm_ = startJavaMachine(SUNNYWARD_TEST_CLASS_PATH);
        ASSERT_NE(vm_, nullptr);
        // A JNIEnv belongs to one thread: env_ serves the test's own thread and must not be used
        // from another.
        ASSERT_EQ(vm_->GetEnv(reinterpret_cast<void**>(&env_), JNI_VERSION_1_4), JNI_OK);
        received();  // start from nothing
    }

    // What the host class received since the last look, one call a line.
    std::string received() {
        jclass host = env_->FindClass(JniAnalyticsHost::kHostClass);
        jmethodID drain = env_->GetStaticMethodID(host, "drainReceived", "()Ljava/lang/String;");
        auto text = static_cast<jstring>(env_->CallStaticObjectMethod(host, drain));
        // Checked before any further JNI call, as most of them are not allowed while an exception
        // is pending. It is cleared here so that only this test fails and the next can go on.
        if (env_->ExceptionCheck() || text == nullptr) {
            env_->ExceptionClear();
            ADD_FAILURE() << "the host class could not be read back";
            return "";
        }
        const char* chars = env_->GetStringUTFChars(text, nullptr);
        // Copied before the release below, after which the characters may no longer be read.
        std::string result = chars;
        env_->ReleaseStringUTFChars(text, chars);
        env_->DeleteLocalRef(text);
        env_->DeleteLocalRef(host);
        return result;
    }

    JavaVM* vm_ = nullptr;
    JNIEnv* env_ = nullptr;
};

TEST_F(JniBridgeTest, DeliversViewsAndEventsToTheHostClass) {
    JniAnalyticsHost host(vm_);
    host.trackView("ホーム");
    host.trackEvent("ホーム", "スタート", "", -1);
    host.trackEvent("a", "b", "label", 7);
    // The host class puts the label in brackets, so an empty label shows as [] and is told apart
    // from a missing field.
    EXPECT_EQ(received(),
              "view|ホーム\n"
              "event|ホーム|スタート|[]|-1\n"
              "event|a|b|[label]|7\n");
    EXPECT_FALSE(env_->ExceptionCheck());
}

TEST_F(JniBridgeTest, LauncherLogsRecordsAndForwardsThroughTheInstalledHost) {
    JniAnalyticsHost host(vm_);
    NativeCodeLauncher::setHost(&host);
    AnalyticsLog::instance().clear();
    LogCapture log;
    NativeCodeLauncher::trackView("使い方");
    NativeCodeLauncher::trackEvent("使い方", "閉じる", "", -1);
    // The launcher holds a plain pointer to a local object, so it is taken out before the test
    // ends.
    NativeCodeLauncher::setHost(nullptr);

    EXPECT_EQ(received(), "view|使い方\nevent|使い方|閉じる|[]|-1\n");
    EXPECT_TRUE(hasLine(log, "Sunnyward: track view: 使い方"));
    EXPECT_TRUE(hasLine(log, "Sunnyward: track event: 閉じる"));
    EXPECT_EQ(AnalyticsLog::instance().entries().size(), 2u);
}

// A new native thread has no JNIEnv, so GetEnv() fails first and logs the line expected below; the
// bridge then attaches the thread and still delivers the view.
TEST_F(JniBridgeTest, ThreadNotYetAttachedIsAttachedAndDelivers) {
    JniAnalyticsHost host(vm_);
    LogCapture log;
    std::thread caller([&] {
        host.trackView("キャラクター選択");
        // JNI requires an attached native thread to detach before it exits.
        vm_->DetachCurrentThread();  // the bridge leaves its thread attached
    });
    // Joined before the checks, so the call has finished and both the log and the host's record
    // are complete.
    caller.join();
    EXPECT_TRUE(hasLine(log, "Sunnyward: Failed to get the environment using GetEnv()"));
    EXPECT_EQ(received(), "view|キャラクター選択\n");
}

TEST_F(JniBridgeTest, ExceptionThrownByTheHostIsClearedAndLaterCallsWork) {
    JniAnalyticsHost host(vm_);
    // This view name makes the host class throw. The call leaves nothing in the record, so only
    // the later view is read back.
    host.trackView("throw");
    EXPECT_FALSE(env_->ExceptionCheck());
    host.trackView("一時停止画面");
    EXPECT_EQ(received(), "view|一時停止画面\n");
}

TEST_F(JniBridgeTest, LookupOfAMissingMethodFailsWithItsMessage) {
    JniAnalyticsHost host(vm_);
    LogCapture log;
    JniAnalyticsHost::MethodInfo info;
    EXPECT_FALSE(host.getStaticMethodInfo(info, "trackNothing", "()V"));
    EXPECT_TRUE(hasLine(log, "Sunnyward: Failed to find static method id of trackNothing"));
    // A failed method lookup raises a Java exception as well as returning null; the bridge must
    // clear it or later JNI calls would break.
    EXPECT_FALSE(env_->ExceptionCheck());
}

}  // namespace
