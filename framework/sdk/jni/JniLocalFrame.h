#pragma once

#include <jni.h>

namespace PkTools {

// Frees every local reference made while it lives. Needed on the main thread, which never returns to
// Java: without it local references would pile up for the life of the process.
class JniLocalFrame {
public:
    JniLocalFrame(JNIEnv* env, jint capacity);
    ~JniLocalFrame();
    JniLocalFrame(const JniLocalFrame&) = delete;
    JniLocalFrame& operator=(const JniLocalFrame&) = delete;

    explicit operator bool() const { return pushed; }

private:
    JNIEnv* env;
    bool pushed;
};

} // namespace PkTools
