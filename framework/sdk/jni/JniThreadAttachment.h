#pragma once

#include <jni.h>

namespace PkTools {

// Java threads (the SDK's own) are attached already. A thread made in C++ that calls into Java, or that
// calls a listener of ours that does, holds one of these for as long as it does so; it attaches the
// thread if needed and detaches it again before the thread ends.
class JniThreadAttachment {
public:
    explicit JniThreadAttachment(JavaVM* vm, const char* threadName = "eggclimb-native");
    ~JniThreadAttachment();
    JniThreadAttachment(const JniThreadAttachment&) = delete;
    JniThreadAttachment& operator=(const JniThreadAttachment&) = delete;

    // Null when the thread could not be attached.
    JNIEnv* env() const { return threadEnv; }

private:
    JavaVM* vm;
    JNIEnv* threadEnv = nullptr;
    bool attachedHere = false;
};

} // namespace PkTools
