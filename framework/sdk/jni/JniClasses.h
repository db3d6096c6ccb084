#pragma once

#include <jni.h>

#include <string>

namespace PkTools {

// The Java classes and methods the JNI back end uses, looked up once on the main thread and held as
// global references: on Android a thread made in native code cannot find the application's classes.
class JniClasses {
public:
    JniClasses() = default;
    ~JniClasses();
    JniClasses(const JniClasses&) = delete;
    JniClasses& operator=(const JniClasses&) = delete;

    // False when one of our own classes is missing; the SDK's listener interfaces may be missing
    // (then their class stays null and the matching listener cannot be made).
    bool load(JavaVM* vm, JNIEnv* env, const std::string& sdkPackage);

    // Ours (eggclimb.sdk).
    jclass methodResolver = nullptr;
    jmethodID findMethod = nullptr;
    jmethodID returnKind = nullptr;
    jclass nativeListener = nullptr;
    jmethodID implement = nullptr;
    jclass nativeInitListener = nullptr;
    jmethodID newInitListener = nullptr;
    jclass nativeAdsListener = nullptr;
    jmethodID newAdsListener = nullptr;
    jclass nativeCSPhoneUiListener = nullptr;
    jmethodID newCSPhoneUiListener = nullptr;

    // The platform's.
    jclass javaClass = nullptr;
    jclass javaString = nullptr;
    jobject booleanType = nullptr;
    jobject intType = nullptr;

    // The SDK's listener interfaces.
    jclass sdkInitListener = nullptr;
    jclass sdkAdsListener = nullptr;
    jclass sdkCSPhoneUiListener = nullptr;

private:
    bool loadOurs(JNIEnv* env);
    bool loadPlatform(JNIEnv* env);
    void loadSdk(JNIEnv* env, const std::string& sdkPackage);
    jclass globalClass(JNIEnv* env, const std::string& name);
    jobject primitiveType(JNIEnv* env, const char* boxName);
    static jmethodID method(JNIEnv* env, jclass owner, const char* name, const char* signature,
                            bool isStatic);

    JavaVM* vm = nullptr;
};

} // namespace PkTools
