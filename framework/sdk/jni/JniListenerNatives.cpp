/*
 * Binds the native methods of the Java listener classes to C++ functions and carries their
 * callbacks on to C++ listeners. registerAll binds one table per Java class. From then on Java
 * passes a jlong handle with each call, which is the address of a JniListenerTarget. A callback
 * turns it back into the pointer, picks the listener of its own kind and calls it inside guarded.
 * Once release has deleted the target, no callback may use that handle again.
 */
#include "framework/sdk/jni/JniListenerNatives.h"

#include "engine/log/Log.h"
#include "framework/sdk/IAdsListener.h"
#include "framework/sdk/ICSPhoneUiListener.h"
#include "framework/sdk/IInitListener.h"
#include "framework/sdk/jni/JniClasses.h"
#include "framework/sdk/jni/JniExceptions.h"
#include "framework/sdk/jni/JniJavaInterop.h"
#include "framework/sdk/jni/JniListenerTarget.h"
#include "framework/sdk/jni/JniObject.h"
#include "framework/sdk/jni/JniStrings.h"

#include <exception>
#include <iterator>

namespace PkTools {

namespace {

// The casts fit the void* and, in the JDK's jni.h, char* fields of JNINativeMethod. They also hide
// the function's type from the compiler, so a signature text and its function's parameters have to
// be changed together.
template <class Function> JNINativeMethod native(const char* name, const char* signature, Function function) {
    return {const_cast<char*>(name), const_cast<char*>(signature), reinterpret_cast<void*>(function)};
}

} // namespace

template <class Body> void JniListenerNatives::guarded(const char* callback, Body&& body) {
    try {
        body();
    } catch (const std::exception& e) {
        // A failure ends here in the log; Java gets no sign of it. This branch comes before the
        // catch-all so that the exception's own text is kept.
        engine::log::error("[PkSDK] {0} failed: {1}", callback, e.what());
    } catch (...) {
        engine::log::error("[PkSDK] {0} failed", callback);
    }
}

bool JniListenerNatives::registerAll(JNIEnv* env, const JniClasses& classes) {
    // J is the jlong handle and V a void result, so (JLjava/lang/String;)V takes a handle and a
    // String and returns nothing. release receives a jclass, which makes nativeRelease a static
    // method in Java; the other functions receive the listener object.
    const JNINativeMethod base[] = {
        native("nativeRelease", "(J)V", &release),
        native("nativeUnknown", "(JLjava/lang/String;)V", &unknown),
    };
    const JNINativeMethod init[] = {
        native("nativeOnInitialized", "(JLjava/lang/Object;)V", &onInitialized),
        native("nativeOnInitializeFailed", "(JLjava/lang/String;)V", &onInitializeFailed),
    };
    const JNINativeMethod ads[] = {
        native("nativeOnAdsLoaded", "(J)V", &onAdsLoaded),
        native("nativeOnAdsComplete", "(J)V", &onAdsComplete),
    };
    const JNINativeMethod csPhoneUi[] = {
        native("nativeOnSucceed", "(JLjava/lang/String;)V", &onSucceed),
        native("nativeOnFailed", "(J)V", &onFailed),
    };
    bool bound = bind(env, classes.nativeListener, base, std::size(base), "NativeListener");
    // bind stands before "&& bound" so that it runs even after an earlier failure. If the first
    // class fails, the other three are still tried, and the result stays false.
    bound = bind(env, classes.nativeInitListener, init, std::size(init), "NativeInitListener") && bound;
    bound = bind(env, classes.nativeAdsListener, ads, std::size(ads), "NativeAdsListener") && bound;
    bound = bind(env, classes.nativeCSPhoneUiListener, csPhoneUi, std::size(csPhoneUi),
                 "NativeCSPhoneUiListener") &&
            bound;
    return bound;
}

bool JniListenerNatives::bind(JNIEnv* env, jclass owner, const JNINativeMethod* methods, jint count,
                              const char* name) {
    if (owner == nullptr) return false;
    if (env->RegisterNatives(owner, methods, count) == JNI_OK) return true;
    // A name or signature without a match in the Java class leaves a NoSuchMethodError pending,
    // which has to be dealt with before further JNI calls.
    JniExceptions::check(env, "RegisterNatives");
    engine::log::error("[PkSDK] RegisterNatives failed for {0}", name);
    return false;
}

void JniListenerNatives::release(JNIEnv*, jclass, jlong handle) {
    // Drops the target's share of the C++ listener; if it was the last one, the listener's
    // destructor runs on the Java thread calling this. Each handle may come here once only. Zero
    // does nothing, as delete ignores null.
    delete reinterpret_cast<JniListenerTarget*>(handle);
}

void JniListenerNatives::unknown(JNIEnv* env, jobject, jlong, jstring method) {
    guarded("unknown", [&] {
        engine::log::error("[PkSDK] the SDK called {0}, which our listener does not know",
                           JniStrings::fromJava(env, method));
    });
}

void JniListenerNatives::onInitialized(JNIEnv* env, jobject, jlong handle, jobject userInfo) {
    guarded("onInitialized", [&] {
        const JniListenerTarget* listener = target(handle, "onInitialized");
        if (listener == nullptr || !listener->initListener()) return;
        // The target refers to the back end weakly. This shared_ptr keeps it alive until the
        // callback is over, and is null if its last owner has already let go.
        std::shared_ptr<JniJavaInterop> java = listener->interop();
        if (!java) {
            engine::log::error("[PkSDK] onInitialized arrived after the JVM back end was closed");
            return;
        }
        // userInfo is a local reference that dies when this native method returns, so the listener
        // gets a global one instead. Java null becomes an empty JavaObject, and the listener is
        // called all the same.
        listener->initListener()->onInitialized(*java, JniObject::adopt(java->vm(), env, userInfo));
    });
}

void JniListenerNatives::onInitializeFailed(JNIEnv* env, jobject, jlong handle, jstring message) {
    guarded("onInitializeFailed", [&] {
        const JniListenerTarget* listener = target(handle, "onInitializeFailed");
        // The listener pointer is null when the target was built for another kind; the call is
        // then dropped without a log line.
        if (listener != nullptr && listener->initListener())
            listener->initListener()->onInitializeFailed(JniStrings::fromJava(env, message));
    });
}

void JniListenerNatives::onAdsLoaded(JNIEnv*, jobject, jlong handle) {
    guarded("onAdsLoaded", [&] {
        const JniListenerTarget* listener = target(handle, "onAdsLoaded");
        if (listener != nullptr && listener->adsListener()) listener->adsListener()->onAdsLoaded();
    });
}

void JniListenerNatives::onAdsComplete(JNIEnv*, jobject, jlong handle) {
    guarded("onAdsComplete", [&] {
        const JniListenerTarget* listener = target(handle, "onAdsComplete");
        if (listener != nullptr && listener->adsListener()) listener->adsListener()->onAdsComplete();
    });
}

void JniListenerNatives::onSucceed(JNIEnv* env, jobject, jlong handle, jstring paramString) {
    guarded("onSucceed", [&] {
        const JniListenerTarget* listener = target(handle, "onSucceed");
        if (listener != nullptr && listener->csPhoneUiListener())
            listener->csPhoneUiListener()->onSucceed(JniStrings::fromJava(env, paramString));
    });
}

void JniListenerNatives::onFailed(JNIEnv*, jobject, jlong handle) {
    guarded("onFailed", [&] {
        const JniListenerTarget* listener = target(handle, "onFailed");
        if (listener != nullptr && listener->csPhoneUiListener()) listener->csPhoneUiListener()->onFailed();
    });
}

const JniListenerTarget* JniListenerNatives::target(jlong handle, const char* callback) {
    // Zero is logged but still returned, as a null pointer, so callers must test the result. Any
    // other value is cast unchecked and has to be the address of a target not yet released.
    if (handle == 0) engine::log::error("[PkSDK] {0} reached a listener without a handle", callback);
    return reinterpret_cast<const JniListenerTarget*>(handle);
}

} // namespace PkTools
