#pragma once

#include <jni.h>

#include <string>
#include <string_view>

namespace PkTools {

// Strings between UTF-8 and Java, carried as UTF-16 (see Utf16).
class JniStrings {
public:
    // A new local reference; null when Java refused it (logged, exception cleared).
    static jstring toJava(JNIEnv* env, std::string_view text);
    // Java null becomes the empty text.
    static std::string fromJava(JNIEnv* env, jstring text);
};

} // namespace PkTools
