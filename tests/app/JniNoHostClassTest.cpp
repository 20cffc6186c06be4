// The analytics bridge in a Java virtual machine without the host class:
// every call logs the missing class and returns, leaving no Java exception.
#include <gtest/gtest.h>
#include <jni.h>

#include "JavaMachine.h"
#include "LogLines.h"
#include "app/JniAnalyticsHost.h"

namespace {

TEST(JniNoHostClassTest, EachCallLogsTheMissingClassAndReturns) {
    JavaVM* vm = startJavaMachine("");
    ASSERT_NE(vm, nullptr);
    JNIEnv* env = nullptr;
    ASSERT_EQ(vm->GetEnv(reinterpret_cast<void**>(&env), JNI_VERSION_1_4), JNI_OK);

    JniAnalyticsHost host(vm);
    LogCapture log;
    host.trackView("ホーム");
    host.trackEvent("ホーム", "ヘルプ", "", -1);

    const std::string expected =
        "Sunnyward: Failed to find class of com/brellomo/android/sunnyward/Sunnyward";
    int misses = 0;
    for (const auto& line : loggedLines(log)) {
        misses += line == expected ? 1 : 0;
    }
    EXPECT_EQ(misses, 2);
    EXPECT_FALSE(env->ExceptionCheck());
}

}  // namespace
