/*
 * Finds the current thread's JNIEnv, attaching the thread if it is detached, and on destruction
 * undoes only an attachment it made itself.
 */
#include "framework/sdk/jni/JniThreadAttachment.h"

#include "engine/log/Log.h"

namespace PkTools {

namespace {

// Android's jni.h takes JNIEnv**, the JDK's void**.
jint attachCurrentThread(JavaVM* vm, JNIEnv** env, JavaVMAttachArgs* args) {
#ifdef __ANDROID__
    return vm->AttachCurrentThread(env, args);
#else
    return vm->AttachCurrentThread(reinterpret_cast<void**>(env), args);
#endif
}

} // namespace

JniThreadAttachment::JniThreadAttachment(JavaVM* vm, const char* threadName) : vm(vm) {
    if (vm == nullptr) {
        engine::log::error("[PkSDK] no JVM to attach the thread to");
        return;
    }
    void* env = nullptr;
    jint state = vm->GetEnv(&env, JNI_VERSION_1_6);
    if (state == JNI_OK) {
        // Already attached, by Java or by an outer JniThreadAttachment. attachedHere stays false,
        // so a nested object does not detach the thread under its holder.
        threadEnv = static_cast<JNIEnv*>(env);
        return;
    }
    JavaVMAttachArgs args{JNI_VERSION_1_6, const_cast<char*>(threadName), nullptr};
    // Only a detached thread is worth attaching; another state, such as an unsupported JNI
    // version, goes straight to the error.
    if (state == JNI_EDETACHED && attachCurrentThread(vm, &threadEnv, &args) == JNI_OK) {
        attachedHere = true;
        return;
    }
    threadEnv = nullptr;
    engine::log::error("[PkSDK] the thread could not be attached to the JVM");
}

JniThreadAttachment::~JniThreadAttachment() {
    // Detaches the calling thread, so the object must be destroyed on the thread that created it.
    if (attachedHere) vm->DetachCurrentThread();
}

} // namespace PkTools
