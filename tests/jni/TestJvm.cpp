/*
 * Creates and destroys the test process's JVM and hands out its pointers; start() has to succeed
 * before vm() or env() gives anything but null.
 */
#include "TestJvm.h"

#include <vector>

bool TestJvm::start(const std::string& classPath) {
    if (instance() != nullptr) return true;
    std::string classPathOption = "-Djava.class.path=" + classPath;
    // The options hold raw pointers, so classPathOption must live until JNI_CreateJavaVM returns.
    std::vector<JavaVMOption> options = {
        {const_cast<char*>("-Xcheck:jni"), nullptr},
        {const_cast<char*>(classPathOption.c_str()), nullptr},
    };
    JavaVMInitArgs args{};
    args.version = JNI_VERSION_1_8;
    args.nOptions = static_cast<jint>(options.size());
    args.options = options.data();
    args.ignoreUnrecognized = JNI_FALSE;
    JavaVM* vm = nullptr;
    void* env = nullptr;
    if (JNI_CreateJavaVM(&vm, &env, &args) != JNI_OK) return false;
    instance() = vm;
    return true;
}

void TestJvm::stop() {
    if (instance() == nullptr) return;
    instance()->DestroyJavaVM();
    instance() = nullptr;
}

JavaVM* TestJvm::vm() {
    return instance();
}

JNIEnv* TestJvm::env() {
    void* env = nullptr;
    // GetEnv fails on a thread that is not attached, which then gets null.
    if (instance() == nullptr || instance()->GetEnv(&env, JNI_VERSION_1_6) != JNI_OK) return nullptr;
    return static_cast<JNIEnv*>(env);
}

JavaVM*& TestJvm::instance() {
    static JavaVM* vm = nullptr;
    return vm;
}
