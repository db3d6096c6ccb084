#pragma once

#include <jni.h>

#include <string>

// The one JVM of a test process (a JVM cannot be created twice in a process), with -Xcheck:jni.
class TestJvm {
public:
    static bool start(const std::string& classPath);
    static void stop();
    static JavaVM* vm();
    // The main thread's environment; the main thread created the JVM and stays attached.
    static JNIEnv* env();

private:
    static JavaVM*& instance();
};
