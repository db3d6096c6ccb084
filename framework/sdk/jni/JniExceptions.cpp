/*
 * Turns a pending Java exception into a log line and a true result, leaving the thread able to
 * make JNI calls again.
 */
#include "framework/sdk/jni/JniExceptions.h"

#include "engine/log/Log.h"
#include "framework/sdk/jni/JniStrings.h"

#include <string>

namespace PkTools {

bool JniExceptions::check(JNIEnv* env, std::string_view where) {
    if (!env->ExceptionCheck()) return false;
    jthrowable thrown = env->ExceptionOccurred();
    // Cleared before logging, because logThrowable makes JNI calls that are not allowed while an
    // exception is pending; the local reference keeps the throwable usable.
    env->ExceptionClear();
    logThrowable(env, thrown, where);
    env->DeleteLocalRef(thrown);
    return true;
}

void JniExceptions::logThrowable(JNIEnv* env, jthrowable thrown, std::string_view where) {
    std::string text = "(no description)";
    jclass type = env->GetObjectClass(thrown);
    jmethodID toString = env->GetMethodID(type, "toString", "()Ljava/lang/String;");
    // A failure while describing the exception is just cleared: calling check here could recurse,
    // and the fallback text is still logged.
    if (env->ExceptionCheck()) {
        env->ExceptionClear();
    } else {
        auto description = static_cast<jstring>(env->CallObjectMethod(thrown, toString));
        if (env->ExceptionCheck())
            env->ExceptionClear();
        else
            text = JniStrings::fromJava(env, description);
        env->DeleteLocalRef(description);
    }
    env->DeleteLocalRef(type);
    engine::log::error("[PkSDK] Java exception in {0}: {1}", where, text);
}

} // namespace PkTools
