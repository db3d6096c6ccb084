/*
 * Pushes a JNI local reference frame on construction and pops it on destruction, provided the push
 * succeeded.
 */
#include "framework/sdk/jni/JniLocalFrame.h"

#include "framework/sdk/jni/JniExceptions.h"

namespace PkTools {

JniLocalFrame::JniLocalFrame(JNIEnv* env, jint capacity)
    : env(env), pushed(env->PushLocalFrame(capacity) == JNI_OK) {
    if (!pushed) JniExceptions::check(env, "PushLocalFrame");
}

JniLocalFrame::~JniLocalFrame() {
    // Null means that no reference is carried over into the outer frame.
    if (pushed) env->PopLocalFrame(nullptr);
}

} // namespace PkTools
