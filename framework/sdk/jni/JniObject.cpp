/*
 * Holds a Java object through a global reference that is deleted with its last holder, and keeps a
 * locked cache of the methods resolved on it.
 */
#include "framework/sdk/jni/JniObject.h"

#include "engine/log/Log.h"
#include "framework/sdk/jni/JniThreadAttachment.h"

#include <memory>

namespace PkTools {

JavaObject JniObject::adopt(JavaVM* vm, JNIEnv* env, jobject local) {
    if (local == nullptr) return {};
    // The local reference stays the caller's to free; only the new global one is owned by the
    // JniObject.
    jobject global = env->NewGlobalRef(local);
    if (global == nullptr) {
        engine::log::error("[PkSDK] out of JNI global references");
        return {};
    }
    return JavaObject(std::make_shared<JniObject>(vm, global));
}

JniObject::JniObject(JavaVM* vm, jobject global) : vm(vm), ref(global) {}

JniObject::~JniObject() {
    // The last holder may be a thread that is not attached; attach it for the moment.
    JniThreadAttachment thread(vm, "eggclimb-release");
    if (thread.env() != nullptr) thread.env()->DeleteGlobalRef(ref);
}

std::optional<JniObject::Method> JniObject::cached(const std::string& key) const {
    std::lock_guard guard(cacheLock);
    auto found = methods.find(key);
    if (found == methods.end()) return std::nullopt;
    // Returned as a copy, so nothing of the map is used after the lock is released.
    return found->second;
}

void JniObject::remember(const std::string& key, Method method) const {
    std::lock_guard guard(cacheLock);
    // Two threads may both miss the same key and resolve it; the later result simply replaces the
    // earlier one.
    methods.insert_or_assign(key, method);
}

} // namespace PkTools
