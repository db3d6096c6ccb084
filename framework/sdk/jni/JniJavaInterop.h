#pragma once

#include "framework/sdk/IJavaInterop.h"
#include "framework/sdk/jni/JniClasses.h"
#include "framework/sdk/jni/JniObject.h"

#include <jni.h>

#include <memory>
#include <mutex>
#include <optional>
#include <string>

#ifndef EGGCLIMB_SDK_JAVA_PACKAGE
#define EGGCLIMB_SDK_JAVA_PACKAGE "com/pellam/sdk"
#endif

namespace PkTools {

class JniArguments;
class JniListenerTarget;

// The JVM back end, for Android and for tests on a desktop JVM. Our listener classes (eggclimb.sdk) must
// be on the class path. Calls work from every thread attached to the JVM: the SDK's own threads are;
// a thread made in C++ must hold a JniThreadAttachment. Destroy it before the JVM.
class JniJavaInterop final : public IJavaInterop, public std::enable_shared_from_this<JniJavaInterop> {
public:
    // On the main thread, the one whose class loader sees the SDK and our classes (on Android, a thread
    // made in native code does not). `activity` may be null.
    static std::shared_ptr<JniJavaInterop> create(JavaVM* vm, jobject activity = nullptr,
                                                  std::string sdkPackage = EGGCLIMB_SDK_JAVA_PACKAGE);

    // False when our Java classes were missing or their natives could not be bound; every call fails then.
    bool ready() const { return isReady; }
    JavaVM* vm() const { return jvm; }
    // The platform names the current activity again when Android recreates it.
    void setCurrentActivity(jobject activity);

    JavaObject getSingleton(std::string_view relativeClass) override;
    JavaObject currentActivity() override;
    std::optional<JavaValue> call(const JavaObject& target, std::string_view method,
                                  const std::vector<JavaValue>& args) override;
    JavaObject implement(std::shared_ptr<IInitListener> listener) override;
    JavaObject implement(std::shared_ptr<IAdsListener> listener) override;
    JavaObject implement(std::shared_ptr<ICSPhoneUiListener> listener) override;

private:
    JniJavaInterop(JavaVM* vm, std::string sdkPackage);

    // The calling thread's JNIEnv, null (logged) when the back end is not ready or the thread is detached.
    JNIEnv* env(std::string_view forWhat) const;
    std::optional<JniObject::Method> resolve(JNIEnv* env, jclass owner, std::string_view method,
                                             const JniArguments& args, bool isStatic) const;
    std::optional<JniObject::Method> resolveOn(JNIEnv* env, const JniObject& target, std::string_view method,
                                               const JniArguments& args) const;
    std::optional<JavaValue> invoke(JNIEnv* env, jobject target, JniObject::Method method,
                                    const jvalue* values, std::string_view name) const;
    std::optional<JavaValue> result(JNIEnv* env, jobject returned) const;
    static JavaValue callPrimitive(JNIEnv* env, jobject target, jmethodID id, char kind,
                                   const jvalue* values);
    JavaObject implementWith(std::unique_ptr<JniListenerTarget> target, jclass ours, jmethodID constructor,
                             jclass sdkInterface, std::string_view kind);

    JavaVM* jvm;
    std::string sdkPackage;
    JniClasses classes;
    bool isReady = false;
    mutable std::mutex activityLock;
    JavaObject activity;
};

} // namespace PkTools
