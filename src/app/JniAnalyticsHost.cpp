/*
 * Passes analytics calls on to static methods of a Java class. Each track call starts from
 * scratch: it gets the environment of the calling thread, looks up class and method, turns its
 * strings into Java strings, makes the call and then releases its references. No lookup is kept
 * between calls, because an environment and a local class reference belong to one thread.
 */
#include "app/JniAnalyticsHost.h"

#if __has_include(<jni.h>)

#include "app/GameLog.h"
#include "engine/platform/Log.h"

namespace {

// A failed lookup or a throwing host method leaves a Java exception pending;
// every later call on this thread would be undefined until it is cleared.
void clearPendingException(JNIEnv* env) {
    if (env->ExceptionCheck()) {
        env->ExceptionClear();
    }
}

}  // namespace

JniAnalyticsHost::JniAnalyticsHost(JavaVM* vm) : vm_(vm) {}

JNIEnv* JniAnalyticsHost::attachCurrentThread() const {
    // Without a Java machine the lookup fails here, and the track call returns without having done
    // anything.
    if (vm_ == nullptr) {
        return nullptr;
    }
    JNIEnv* env = nullptr;
    // On a thread the machine does not know yet this fails, which is no reason to stop: the attach
    // below supplies the environment.
    if (vm_->GetEnv(reinterpret_cast<void**>(&env), JNI_VERSION_1_4) != JNI_OK) {
        engine::logDebug(kGameLogTag, "Failed to get the environment using GetEnv()");
    }
    // Attaching an attached thread only hands its environment back. The
    // thread stays attached after the call.
    if (vm_->AttachCurrentThread(reinterpret_cast<void**>(&env), nullptr) < 0) {
        engine::logDebug(kGameLogTag, "Failed to get the environment using AttachCurrentThread()");
        return nullptr;
    }
    return env;
}

bool JniAnalyticsHost::getStaticMethodInfo(MethodInfo& info, const char* methodName,
                                           const char* signature) const {
    JNIEnv* env = attachCurrentThread();
    if (env == nullptr) {
        return false;
    }
    jclass classId = env->FindClass(kHostClass);
    if (classId == nullptr) {
        clearPendingException(env);
        engine::logDebug(kGameLogTag, "Failed to find class of %s", kHostClass);
        return false;
    }
    jmethodID methodId = env->GetStaticMethodID(classId, methodName, signature);
    if (methodId == nullptr) {
        clearPendingException(env);
        engine::logDebug(kGameLogTag, "Failed to find static method id of %s", methodName);
        // The caller gets false and an empty info, so the class reference has to be released here.
        env->DeleteLocalRef(classId);
        return false;
    }
    // Filled only when both lookups have succeeded. The caller then owns the local reference in
    // classId and must delete it.
    info.env = env;
    info.classId = classId;
    info.methodId = methodId;
    return true;
}

void JniAnalyticsHost::trackView(const std::string& view) {
    MethodInfo info;
    if (!getStaticMethodInfo(info, "trackView", "(Ljava/lang/String;)V")) {
        return;
    }
    JNIEnv* env = info.env;
    jstring jView = env->NewStringUTF(view.c_str());
    env->CallStaticVoidMethod(info.classId, info.methodId, jView);
    // An exception thrown by the Java method ends here and does not reach the game.
    clearPendingException(env);
    // A native thread that stays attached has no return to Java that would free local references,
    // so they would pile up call after call.
    env->DeleteLocalRef(jView);
    env->DeleteLocalRef(info.classId);
}

void JniAnalyticsHost::trackEvent(const std::string& category, const std::string& action,
                                  const std::string& label, int value) {
    MethodInfo info;
    if (!getStaticMethodInfo(info, "trackEvent",
                             "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;I)V")) {
        return;
    }
    JNIEnv* env = info.env;
    jstring jCategory = env->NewStringUTF(category.c_str());
    jstring jAction = env->NewStringUTF(action.c_str());
    jstring jLabel = env->NewStringUTF(label.c_str());
    // The arguments are variadic and unchecked by the compiler: they must match the signature
    // above in order and type, three strings and then a jint for the I.
    env->CallStaticVoidMethod(info.classId, info.methodId, jCategory, jAction, jLabel,
                              static_cast<jint>(value));
    clearPendingException(env);
    env->DeleteLocalRef(jCategory);
    env->DeleteLocalRef(jAction);
    env->DeleteLocalRef(jLabel);
    env->DeleteLocalRef(info.classId);
}

#endif
