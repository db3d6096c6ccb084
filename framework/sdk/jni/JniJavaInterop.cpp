/*
 * Lets C++ call Java methods by name and hand its listeners to Java. A call converts the
 * arguments, finds the method through the Java MethodResolver or the target's cache, and invokes
 * it by the letter of its return type. Listeners are wrapped in a C++ target whose address a Java
 * object holds. Public methods that use JNI first get the thread's env, which fails while the back
 * end is off, and failures are logged and come back as an empty object or nullopt.
 */
#include "framework/sdk/jni/JniJavaInterop.h"

#include "engine/log/Log.h"
#include "framework/sdk/jni/JniArguments.h"
#include "framework/sdk/jni/JniExceptions.h"
#include "framework/sdk/jni/JniListenerNatives.h"
#include "framework/sdk/jni/JniListenerTarget.h"
#include "framework/sdk/jni/JniLocalFrame.h"
#include "framework/sdk/jni/JniStrings.h"

#include <algorithm>
#include <utility>

namespace PkTools {

namespace {

// Local references made in a frame are released together when it ends, so a long-running native
// thread doesn't pile them up.
constexpr jint kFrameCapacity = 16;

// Dots become slashes as FindClass expects: "a/b" and "c.D" give "a/b/c/D".
std::string className(std::string_view sdkPackage, std::string_view relativeClass) {
    std::string name(relativeClass);
    std::replace(name.begin(), name.end(), '.', '/');
    return std::string(sdkPackage) + "/" + name;
}

} // namespace

std::shared_ptr<JniJavaInterop> JniJavaInterop::create(JavaVM* vm, jobject activity, std::string sdkPackage) {
    // Must be owned by a shared_ptr, since the implement methods call weak_from_this. An object
    // that isn't ready is returned too, and its calls then fail with a log line.
    std::shared_ptr<JniJavaInterop> java(new JniJavaInterop(vm, std::move(sdkPackage)));
    if (java->isReady) java->setCurrentActivity(activity);
    return java;
}

JniJavaInterop::JniJavaInterop(JavaVM* vm, std::string sdkPackage)
    : jvm(vm), sdkPackage(std::move(sdkPackage)) {
    if (jvm == nullptr) {
        engine::log::error("[PkSDK] no JVM, the Java back end is off");
        return;
    }
    void* mainEnv = nullptr;
    // GetEnv only reports an existing attachment and never makes one, so an unattached thread ends
    // here with isReady still false.
    if (jvm->GetEnv(&mainEnv, JNI_VERSION_1_6) != JNI_OK) {
        engine::log::error("[PkSDK] the Java back end must be made on a thread attached to the JVM");
        return;
    }
    auto* env = static_cast<JNIEnv*>(mainEnv);
    JniLocalFrame frame(env, kFrameCapacity);
    // The order matters: the frame holds the references made by load, and registerAll needs the
    // classes that load found. The member sdkPackage is used because the parameter of the same
    // name was moved from.
    isReady =
        frame && classes.load(jvm, env, this->sdkPackage) && JniListenerNatives::registerAll(env, classes);
    if (!isReady)
        engine::log::error("[PkSDK] our Java listener classes are missing, the Java back end is off");
}

void JniJavaInterop::setCurrentActivity(jobject activity) {
    JNIEnv* current = env("setCurrentActivity");
    if (current == nullptr) return;
    // The JNI work is done before the lock is taken, so currentActivity waits only for the
    // assignment.
    JavaObject held = JniObject::adopt(jvm, current, activity);
    std::lock_guard guard(activityLock);
    this->activity = std::move(held);
}

// Calls the static getInstance of a class named relative to the SDK package. Nothing is cached, so
// each call repeats the lookup; callers should keep the object.
JavaObject JniJavaInterop::getSingleton(std::string_view relativeClass) {
    JNIEnv* current = env(relativeClass);
    if (current == nullptr) return {};
    JniLocalFrame frame(current, kFrameCapacity);
    if (!frame) return {};
    std::string name = className(sdkPackage, relativeClass);
    jclass owner = current->FindClass(name.c_str());
    if (JniExceptions::check(current, "FindClass " + name) || owner == nullptr) {
        engine::log::error("[PkSDK] Java class {0} not found", name);
        return {};
    }
    // An empty list still gives a valid, empty type array, which the resolver needs to find the
    // method without parameters.
    JniArguments none(current, classes, {});
    if (!none.ok()) return {};
    std::optional<JniObject::Method> getInstance = resolve(current, owner, "getInstance", none, true);
    if (!getInstance) return {};
    // CallStaticObjectMethodA may be used only for a method that returns a reference, so any other
    // return kind is refused before the call.
    if (getInstance->second != 'L') {
        engine::log::error("[PkSDK] getInstance of {0} returns no object", name);
        return {};
    }
    jobject singleton = current->CallStaticObjectMethodA(owner, getInstance->first, none.values());
    if (JniExceptions::check(current, name + ".getInstance")) return {};
    return JniObject::adopt(jvm, current, singleton);
}

JavaObject JniJavaInterop::currentActivity() {
    // The returned copy is made while the lock is held, so it stays whole if another thread sets a
    // new activity.
    std::lock_guard guard(activityLock);
    return activity;
}

// nullopt means the call failed, while an empty JavaValue means it ran and returned void, null or
// a type that isn't read.
std::optional<JavaValue> JniJavaInterop::call(const JavaObject& target, std::string_view method,
                                              const std::vector<JavaValue>& args) {
    JNIEnv* current = env(method);
    if (current == nullptr) return std::nullopt;
    const JniObject* object = target.as<JniObject>();
    if (object == nullptr) {
        engine::log::error("[PkSDK] {0} called on a null or foreign object", method);
        return std::nullopt;
    }
    // Arguments add local references of their own, such as a new Java string or an object's class,
    // so room grows by two for each: three arguments ask for 16 + 3 * 2 = 22.
    JniLocalFrame frame(current, kFrameCapacity + static_cast<jint>(args.size()) * 2);
    if (!frame) return std::nullopt;
    JniArguments values(current, classes, args);
    if (!values.ok()) return std::nullopt;
    std::optional<JniObject::Method> resolved = resolveOn(current, *object, method, values);
    if (!resolved) return std::nullopt;
    return invoke(current, object->get(), *resolved, values.values(), method);
}

JavaObject JniJavaInterop::implement(std::shared_ptr<IInitListener> listener) {
    if (!listener) return {};
    // The target gets a weak pointer to this object, so a listener that Java still holds doesn't
    // keep the back end alive.
    return implementWith(std::make_unique<JniListenerTarget>(weak_from_this(), std::move(listener)),
                         classes.nativeInitListener, classes.newInitListener, classes.sdkInitListener,
                         "IInitListener");
}

JavaObject JniJavaInterop::implement(std::shared_ptr<IAdsListener> listener) {
    if (!listener) return {};
    return implementWith(std::make_unique<JniListenerTarget>(weak_from_this(), std::move(listener)),
                         classes.nativeAdsListener, classes.newAdsListener, classes.sdkAdsListener,
                         "IAdsListener");
}

JavaObject JniJavaInterop::implement(std::shared_ptr<ICSPhoneUiListener> listener) {
    if (!listener) return {};
    return implementWith(std::make_unique<JniListenerTarget>(weak_from_this(), std::move(listener)),
                         classes.nativeCSPhoneUiListener, classes.newCSPhoneUiListener,
                         classes.sdkCSPhoneUiListener, "ICSPhoneUiListener");
}

// Looks up the env anew for each call because a JNIEnv is valid only on its own thread. forWhat
// serves the log line only.
JNIEnv* JniJavaInterop::env(std::string_view forWhat) const {
    if (!isReady) {
        engine::log::error("[PkSDK] {0}: the Java back end is off", forWhat);
        return nullptr;
    }
    void* current = nullptr;
    if (jvm->GetEnv(&current, JNI_VERSION_1_6) != JNI_OK) {
        engine::log::error("[PkSDK] {0}: this thread is not attached to the JVM", forWhat);
        return nullptr;
    }
    return static_cast<JNIEnv*>(current);
}

// Asks the Java resolver for a method that fits the name and argument types, then turns the
// reflected Method into an id and a letter for its return type. The letter is kept because JNI has
// a separate call function for each return type, and the id alone doesn't tell which.
std::optional<JniObject::Method> JniJavaInterop::resolve(JNIEnv* env, jclass owner, std::string_view method,
                                                         const JniArguments& args, bool isStatic) const {
    jstring name = JniStrings::toJava(env, method);
    if (name == nullptr) return std::nullopt;
    jobject found = env->CallStaticObjectMethod(classes.methodResolver, classes.findMethod, owner, name,
                                                args.types(), isStatic ? JNI_TRUE : JNI_FALSE);
    bool failed = JniExceptions::check(env, method);
    env->DeleteLocalRef(name);
    // No match and an exception in the resolver end alike; the letters in the log, such as (TI)
    // for a text and an int, show what was searched for.
    if (failed || found == nullptr) {
        engine::log::error("[PkSDK] no Java method {0} for these arguments ({1})", method, args.kinds());
        return std::nullopt;
    }
    jchar kind = env->CallStaticCharMethod(classes.methodResolver, classes.returnKind, found);
    failed = JniExceptions::check(env, method);
    jmethodID id = failed ? nullptr : env->FromReflectedMethod(found);
    env->DeleteLocalRef(found);
    if (id == nullptr) return std::nullopt;
    return JniObject::Method(id, static_cast<char>(kind));
}

std::optional<JniObject::Method> JniJavaInterop::resolveOn(JNIEnv* env, const JniObject& target,
                                                           std::string_view method,
                                                           const JniArguments& args) const {
    // A call of show with a text and an int gets the key "show(TI)", so overloads that differ in
    // these letters have separate entries.
    std::string key = std::string(method) + "(" + args.kinds() + ")";
    if (std::optional<JniObject::Method> known = target.cached(key)) return known;
    jclass owner = env->GetObjectClass(target.get());
    std::optional<JniObject::Method> found = resolve(env, owner, method, args, false);
    env->DeleteLocalRef(owner);
    // Only a found method is remembered, so a failed lookup is tried again at the next call.
    if (found) target.remember(key, *found);
    return found;
}

std::optional<JavaValue> JniJavaInterop::invoke(JNIEnv* env, jobject target, JniObject::Method method,
                                                const jvalue* values, std::string_view name) const {
    auto [id, kind] = method;
    // Objects take their own path because the exception check must come before the returned
    // reference is used.
    if (kind == 'L') {
        jobject returned = env->CallObjectMethodA(target, id, values);
        if (JniExceptions::check(env, name)) return std::nullopt;
        return result(env, returned);
    }
    JavaValue answer = callPrimitive(env, target, id, kind, values);
    // callPrimitive doesn't check for exceptions itself; after a throw its answer is meaningless
    // and is dropped here.
    if (JniExceptions::check(env, name)) return std::nullopt;
    return answer;
}

// Picks the JNI call that matches the return letter, as JNI requires. Byte, char and short are
// widened to a 32-bit integer, so a Java char 'a' comes back as 97.
JavaValue JniJavaInterop::callPrimitive(JNIEnv* env, jobject target, jmethodID id, char kind,
                                        const jvalue* values) {
    switch (kind) {
    case 'Z':
        return env->CallBooleanMethodA(target, id, values) == JNI_TRUE;
    case 'I':
        return static_cast<std::int32_t>(env->CallIntMethodA(target, id, values));
    case 'B':
        return static_cast<std::int32_t>(env->CallByteMethodA(target, id, values));
    case 'C':
        return static_cast<std::int32_t>(env->CallCharMethodA(target, id, values));
    case 'S':
        return static_cast<std::int32_t>(env->CallShortMethodA(target, id, values));
    // Nothing in the bridge reads a long or floating result; such methods are called for their effect.
    case 'J':
        env->CallLongMethodA(target, id, values);
        return {};
    case 'F':
        env->CallFloatMethodA(target, id, values);
        return {};
    case 'D':
        env->CallDoubleMethodA(target, id, values);
        return {};
    case 'V':
    default:
        env->CallVoidMethodA(target, id, values);
        return {};
    }
}

// Strings become C++ text and other objects are wrapped, so a boxed Integer comes back as an
// object, not as a number. A null result gives an empty value, which still counts as a successful
// call.
std::optional<JavaValue> JniJavaInterop::result(JNIEnv* env, jobject returned) const {
    if (returned == nullptr) return JavaValue();
    if (env->IsInstanceOf(returned, classes.javaString))
        return JavaValue(JniStrings::fromJava(env, static_cast<jstring>(returned)));
    return JavaValue(JniObject::adopt(jvm, env, returned));
}

// Builds two Java objects: one of our listener class, which stores the target's address as a long,
// and one made from it by NativeListener.implement for the SDK's interface. The second is what the
// SDK receives.
JavaObject JniJavaInterop::implementWith(std::unique_ptr<JniListenerTarget> target, jclass ours,
                                         jmethodID constructor, jclass sdkInterface, std::string_view kind) {
    JNIEnv* current = env(kind);
    if (current == nullptr) return {};
    // Tested before the target is released to Java, so on this path the unique_ptr still frees it.
    if (sdkInterface == nullptr) {
        engine::log::error("[PkSDK] the SDK has no interface {0}", kind);
        return {};
    }
    JniLocalFrame frame(current, kFrameCapacity);
    if (!frame) return {};
    // From here the Java listener owns the target and releases it after the SDK let go of it.
    jobject listener = current->NewObject(ours, constructor, reinterpret_cast<jlong>(target.release()));
    if (JniExceptions::check(current, kind) || listener == nullptr) return {};
    jobject implemented =
        current->CallStaticObjectMethod(classes.nativeListener, classes.implement, sdkInterface, listener);
    if (JniExceptions::check(current, kind)) return {};
    // Adopted while the frame is open, since the local reference ends with it.
    return JniObject::adopt(jvm, current, implemented);
}

} // namespace PkTools
