/*
 * Looks up the Java classes and method ids that the bridge needs and keeps them in public fields
 * for its other parts. load must run first, on a thread that can find the application's classes;
 * it fills our own classes, then the platform's, then the SDK's interfaces. The classes are global
 * references, released in the destructor, while method ids are not references and need no release.
 */
#include "framework/sdk/jni/JniClasses.h"

#include "engine/log/Log.h"
#include "framework/sdk/jni/JniExceptions.h"
#include "framework/sdk/jni/JniThreadAttachment.h"

namespace PkTools {

JniClasses::~JniClasses() {
    if (vm == nullptr) return;
    // The last owner may let go on a thread the JVM doesn't know, so an env is obtained here
    // instead of keeping the one from load.
    JniThreadAttachment thread(vm, "eggclimb-release");
    JNIEnv* env = thread.env();
    if (env == nullptr) return;
    for (jobject global :
         {static_cast<jobject>(methodResolver), static_cast<jobject>(nativeListener),
          static_cast<jobject>(nativeInitListener), static_cast<jobject>(nativeAdsListener),
          static_cast<jobject>(nativeCSPhoneUiListener), static_cast<jobject>(javaClass),
          static_cast<jobject>(javaString), booleanType, intType, static_cast<jobject>(sdkInitListener),
          static_cast<jobject>(sdkAdsListener), static_cast<jobject>(sdkCSPhoneUiListener)}) {
        if (global != nullptr) env->DeleteGlobalRef(global);
    }
}

bool JniClasses::load(JavaVM* vm, JNIEnv* env, const std::string& sdkPackage) {
    this->vm = vm;
    // Both results are stored before they are combined: with ours && platform on the calls
    // themselves, a failure in the first would skip the second and its log messages.
    bool ours = loadOurs(env);
    bool platform = loadPlatform(env);
    loadSdk(env, sdkPackage);
    return ours && platform;
}

bool JniClasses::loadOurs(JNIEnv* env) {
    methodResolver = globalClass(env, "eggclimb/sdk/MethodResolver");
    nativeListener = globalClass(env, "eggclimb/sdk/NativeListener");
    nativeInitListener = globalClass(env, "eggclimb/sdk/NativeInitListener");
    nativeAdsListener = globalClass(env, "eggclimb/sdk/NativeAdsListener");
    nativeCSPhoneUiListener = globalClass(env, "eggclimb/sdk/NativeCSPhoneUiListener");
    // Checked before the method lookups, since JNI does not accept a null class there.
    if (!methodResolver || !nativeListener || !nativeInitListener || !nativeAdsListener ||
        !nativeCSPhoneUiListener)
        return false;
    // The signature reads find(Class, String, Class[], boolean) returning a
    // java.lang.reflect.Method; it must match the Java side exactly, or the lookup fails and load
    // returns false.
    findMethod =
        method(env, methodResolver, "find",
               "(Ljava/lang/Class;Ljava/lang/String;[Ljava/lang/Class;Z)Ljava/lang/reflect/Method;", true);
    returnKind = method(env, methodResolver, "returnKind", "(Ljava/lang/reflect/Method;)C", true);
    implement = method(env, nativeListener, "implement",
                       "(Ljava/lang/Class;Leggclimb/sdk/NativeListener;)Ljava/lang/Object;", true);
    // The listener constructors take one long, which carries the address of the C++ target.
    newInitListener = method(env, nativeInitListener, "<init>", "(J)V", false);
    newAdsListener = method(env, nativeAdsListener, "<init>", "(J)V", false);
    newCSPhoneUiListener = method(env, nativeCSPhoneUiListener, "<init>", "(J)V", false);
    return findMethod && returnKind && implement && newInitListener && newAdsListener && newCSPhoneUiListener;
}

bool JniClasses::loadPlatform(JNIEnv* env) {
    javaClass = globalClass(env, "java/lang/Class");
    javaString = globalClass(env, "java/lang/String");
    // FindClass cannot look up primitive types, so boolean and int come from the TYPE field of
    // their box classes. They differ from Boolean and Integer, which matters when parameter types
    // are compared.
    booleanType = primitiveType(env, "java/lang/Boolean");
    intType = primitiveType(env, "java/lang/Integer");
    return javaClass && javaString && booleanType && intType;
}

void JniClasses::loadSdk(JNIEnv* env, const std::string& sdkPackage) {
    // The package must be written with slashes: "a/b" gives "a/b/IInitListener". A missing
    // interface is logged and left null, and does not make load fail.
    sdkInitListener = globalClass(env, sdkPackage + "/IInitListener");
    sdkAdsListener = globalClass(env, sdkPackage + "/IAdsListener");
    sdkCSPhoneUiListener = globalClass(env, sdkPackage + "/ICSPhoneUiListener");
}

jclass JniClasses::globalClass(JNIEnv* env, const std::string& name) {
    jclass local = env->FindClass(name.c_str());
    // check stands first so that a pending exception is cleared even though the result is null as
    // well.
    if (JniExceptions::check(env, "FindClass " + name) || local == nullptr) {
        engine::log::error("[PkSDK] Java class {0} not found", name);
        return nullptr;
    }
    // A local reference ends with its frame and belongs to one thread; the global one lasts until
    // the destructor deletes it.
    auto global = static_cast<jclass>(env->NewGlobalRef(local));
    env->DeleteLocalRef(local);
    return global;
}

jobject JniClasses::primitiveType(JNIEnv* env, const char* boxName) {
    jclass box = env->FindClass(boxName);
    if (JniExceptions::check(env, boxName) || box == nullptr) return nullptr;
    jobject global = nullptr;
    jfieldID type = env->GetStaticFieldID(box, "TYPE", "Ljava/lang/Class;");
    // Each step runs only after the previous one is checked, because most JNI calls are not
    // allowed while an exception is pending. All paths from here reach the release of box below.
    if (!JniExceptions::check(env, boxName) && type != nullptr) {
        jobject local = env->GetStaticObjectField(box, type);
        if (!JniExceptions::check(env, boxName) && local != nullptr) {
            global = env->NewGlobalRef(local);
            env->DeleteLocalRef(local);
        }
    }
    env->DeleteLocalRef(box);
    return global;
}

jmethodID JniClasses::method(JNIEnv* env, jclass owner, const char* name, const char* signature,
                             bool isStatic) {
    // JNI keeps static and instance lookups apart, and constructors, named "<init>", go through
    // the instance one.
    jmethodID id =
        isStatic ? env->GetStaticMethodID(owner, name, signature) : env->GetMethodID(owner, name, signature);
    if (JniExceptions::check(env, name) || id == nullptr) {
        engine::log::error("[PkSDK] Java method {0}{1} not found", name, signature);
        return nullptr;
    }
    return id;
}

} // namespace PkTools
