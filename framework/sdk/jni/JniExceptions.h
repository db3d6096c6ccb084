#pragma once

#include <jni.h>

#include <string_view>

namespace PkTools {

// Every JNI call that can throw is followed by check(): a pending Java exception is logged with its
// text, cleared, and the call is treated as failed.
class JniExceptions {
public:
    // True when an exception was pending (it is cleared now).
    static bool check(JNIEnv* env, std::string_view where);

private:
    static void logThrowable(JNIEnv* env, jthrowable thrown, std::string_view where);
};

} // namespace PkTools
