/*
 * Converts text in both directions through UTF-16 buffers whose length is passed explicitly, so no
 * terminator is needed.
 */
#include "framework/sdk/jni/JniStrings.h"

#include "framework/sdk/Utf16.h"
#include "framework/sdk/jni/JniExceptions.h"

namespace PkTools {

jstring JniStrings::toJava(JNIEnv* env, std::string_view text) {
    std::u16string units = Utf16::fromUtf8(text);
    // The size counts UTF-16 units, not bytes: the euro sign is three bytes in UTF-8 but one unit
    // here.
    jstring result =
        env->NewString(reinterpret_cast<const jchar*>(units.data()), static_cast<jsize>(units.size()));
    if (JniExceptions::check(env, "NewString")) return nullptr;
    return result;
}

std::string JniStrings::fromJava(JNIEnv* env, jstring text) {
    if (text == nullptr) return {};
    jsize length = env->GetStringLength(text);
    std::u16string units(static_cast<std::size_t>(length), u'\0');
    env->GetStringRegion(text, 0, length, reinterpret_cast<jchar*>(units.data()));
    if (env->ExceptionCheck()) {
        // A pending exception would upset the caller's next JNI call, so it is cleared, unlogged,
        // and the text comes back empty.
        env->ExceptionClear();
        return {};
    }
    return Utf16::toUtf8(units);
}

} // namespace PkTools
