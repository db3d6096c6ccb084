#pragma once

#include "framework/sdk/JavaHandle.h"
#include "framework/sdk/JavaObject.h"

#include <jni.h>

#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <utility>

namespace PkTools {

// A Java object held by a global reference, usable from every attached thread, with the methods
// already resolved on it.
class JniObject final : public JavaHandle {
public:
    // A resolved method and the JNI letter of its result type.
    using Method = std::pair<jmethodID, char>;

    // Empty for Java null.
    static JavaObject adopt(JavaVM* vm, JNIEnv* env, jobject local);

    JniObject(JavaVM* vm, jobject global);
    ~JniObject() override;

    jobject get() const { return ref; }

    std::optional<Method> cached(const std::string& key) const;
    void remember(const std::string& key, Method method) const;

private:
    JavaVM* vm;
    jobject ref;
    mutable std::mutex cacheLock;
    mutable std::map<std::string, Method, std::less<>> methods;
};

} // namespace PkTools
