#pragma once

// The analytics bridge to the host application on the phone: two static
// methods of the host's main class, called through the Java native
// interface. Compiled wherever jni.h is available; elsewhere this header
// declares nothing and NativeCodeLauncher only logs and records.
#if __has_include(<jni.h>)
#include <jni.h>

#include "app/AnalyticsHost.h"

class JniAnalyticsHost : public AnalyticsHost {
  public:
    // Host class in the slash-separated form the native interface expects.
    static constexpr const char* kHostClass = "com/brellomo/android/sunnyward/Sunnyward";

    // The result of one method lookup; valid for one call only.
    struct MethodInfo {
        JNIEnv* env = nullptr;
        jclass classId = nullptr;
        jmethodID methodId = nullptr;
    };

    // `vm` is not owned; it must outlive this object.
    explicit JniAnalyticsHost(JavaVM* vm);

    void trackView(const std::string& view) override;
    void trackEvent(const std::string& category, const std::string& action,
                    const std::string& label, int value) override;

    // Looks the host class and one of its static methods up for the calling
    // thread (attaching it to the machine). Logs and returns false on failure.
    bool getStaticMethodInfo(MethodInfo& info, const char* methodName, const char* signature) const;

  private:
    JNIEnv* attachCurrentThread() const;

    JavaVM* vm_;
};

#endif
