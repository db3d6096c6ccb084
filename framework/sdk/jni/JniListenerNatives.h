#pragma once

#include <jni.h>

namespace PkTools {

class JniClasses;
class JniListenerTarget;

// The native methods of our Java listener classes. The SDK calls them on its own threads, which Java
// has attached; each gets its JNIEnv with the call.
class JniListenerNatives {
public:
    // False when the JVM refused to bind one of them (logged).
    static bool registerAll(JNIEnv* env, const JniClasses& classes);

private:
    static bool bind(JNIEnv* env, jclass owner, const JNINativeMethod* methods, jint count, const char* name);

    static void JNICALL release(JNIEnv* env, jclass owner, jlong handle);
    static void JNICALL unknown(JNIEnv* env, jobject self, jlong handle, jstring method);
    static void JNICALL onInitialized(JNIEnv* env, jobject self, jlong handle, jobject userInfo);
    static void JNICALL onInitializeFailed(JNIEnv* env, jobject self, jlong handle, jstring message);
    static void JNICALL onAdsLoaded(JNIEnv* env, jobject self, jlong handle);
    static void JNICALL onAdsComplete(JNIEnv* env, jobject self, jlong handle);
    static void JNICALL onSucceed(JNIEnv* env, jobject self, jlong handle, jstring paramString);
    static void JNICALL onFailed(JNIEnv* env, jobject self, jlong handle);

    static const JniListenerTarget* target(jlong handle, const char* callback);
    // C++ exceptions must not cross into Java.
    template <class Body> static void guarded(const char* callback, Body&& body);
};

} // namespace PkTools
