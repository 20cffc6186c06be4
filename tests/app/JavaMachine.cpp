#include "JavaMachine.h"

#include <vector>

#ifdef SUNNYWARD_SANITIZED_BUILD
// The machine is never shut down (a process can start only one), so
// everything it allocated is still held at exit: not a leak of ours.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libjvm.so\nleak:libjava.so\nleak:libjli.so\nleak:libzip.so\nleak:libjimage.so\n";
}
extern "C" const char* __lsan_default_options() {
    return "print_suppressions=0";
}
#endif

JavaVM* startJavaMachine(const std::string& classPath) {
    static JavaVM* vm = [&classPath]() -> JavaVM* {
        std::string classPathOption = "-Djava.class.path=" + classPath;
        std::vector<JavaVMOption> options(3);
        options[0].optionString = classPathOption.data();
        options[1].optionString = const_cast<char*>("-Xrs");  // leave the test's signals alone
        options[2].optionString = const_cast<char*>("-Xcheck:jni");
        JavaVMInitArgs args{};
        args.version = JNI_VERSION_1_8;
        args.nOptions = static_cast<jint>(options.size());
        args.options = options.data();
        args.ignoreUnrecognized = JNI_FALSE;
        JavaVM* machine = nullptr;
        JNIEnv* env = nullptr;
        if (JNI_CreateJavaVM(&machine, reinterpret_cast<void**>(&env), &args) != JNI_OK) {
            return nullptr;
        }
        return machine;
    }();
    return vm;
}
