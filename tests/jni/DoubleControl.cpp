/*
 * Drives the Java test double from native tests: it sets the fields that script the double, reads
 * back the calls it recorded and waits for its background work. The constructor looks up the Java
 * classes once and holds them as global references, which the other methods use to find static
 * fields and methods by name. JNI lookups and calls are followed by an exception check that turns
 * a Java exception into a test failure. The stored JNIEnv belongs to one thread, so an object must
 * be used and destroyed on the thread that made it.
 */
#include "DoubleControl.h"

#include "framework/sdk/jni/JniStrings.h"

#include <gtest/gtest.h>

#include <cstdarg>

DoubleControl::DoubleControl(JNIEnv* env) : env(env) {
    script = globalClass("eggclimb/sdkdouble/Script");
    record = globalClass("eggclimb/sdkdouble/CallRecord");
    callbacks = globalClass("eggclimb/sdkdouble/Callbacks");
    rewards = globalClass("eggclimb/sdkdouble/RewardReports");
    activityClass = globalClass("eggclimb/sdkdouble/FakeActivity");
    javaSystem = globalClass("java/lang/System");
}

DoubleControl::~DoubleControl() {
    for (jclass held : {script, record, callbacks, rewards, activityClass, javaSystem}) {
        if (held != nullptr) env->DeleteGlobalRef(held);
    }
}

// Draining after the script's reset throws away the calls recorded so far, so a test starts with
// an empty record.
void DoubleControl::reset() {
    callStatic(script, "reset", "()V");
    drainCalls();
}

void DoubleControl::setFlag(const char* field, bool value) {
    jfieldID id = env->GetStaticFieldID(script, field, "Z");
    checkNoException(field);
    if (id != nullptr) env->SetStaticBooleanField(script, id, value ? JNI_TRUE : JNI_FALSE);
    checkNoException(field);
}

// With null set, the field gets a Java null and value is ignored, which lets a test tell null from
// an empty string.
void DoubleControl::setText(const char* field, const std::string& value, bool null) {
    jfieldID id = env->GetStaticFieldID(script, field, "Ljava/lang/String;");
    checkNoException(field);
    if (id == nullptr) return;
    jstring text = null ? nullptr : PkTools::JniStrings::toJava(env, value);
    env->SetStaticObjectField(script, id, text);
    checkNoException(field);
    if (text != nullptr) env->DeleteLocalRef(text);
}

std::vector<std::string> DoubleControl::drainCalls() {
    jmethodID drain = env->GetStaticMethodID(record, "drain", "()[Ljava/lang/String;");
    checkNoException("drain");
    auto lines = static_cast<jobjectArray>(env->CallStaticObjectMethod(record, drain));
    checkNoException("drain");
    std::vector<std::string> calls;
    if (lines == nullptr) return calls;
    jsize count = env->GetArrayLength(lines);
    for (jsize i = 0; i < count; ++i) {
        auto line = static_cast<jstring>(env->GetObjectArrayElement(lines, i));
        checkNoException("drain");
        calls.push_back(PkTools::JniStrings::fromJava(env, line));
        // Each element is a new local reference. Freeing it inside the loop keeps a long record
        // from filling the local reference table.
        env->DeleteLocalRef(line);
    }
    env->DeleteLocalRef(lines);
    return calls;
}

void DoubleControl::awaitCallbacks() {
    callStatic(callbacks, "awaitAll", "()V");
}

void DoubleControl::startRewardReports(int threads) {
    callStatic(rewards, "start", "(I)V", static_cast<jint>(threads));
}

void DoubleControl::awaitRewardReports() {
    callStatic(rewards, "await", "()V");
}

void DoubleControl::collectGarbage() {
    callStatic(javaSystem, "gc", "()V");
}

// Returns a local reference: the caller may delete it, and it must not be kept beyond the current
// native call or used on another thread.
jobject DoubleControl::newActivity() {
    jmethodID constructor = env->GetMethodID(activityClass, "<init>", "()V");
    checkNoException("FakeActivity");
    jobject activity = env->NewObject(activityClass, constructor);
    checkNoException("FakeActivity");
    return activity;
}

// FindClass gives a local reference that dies with the native frame, so it is traded for a global
// one. A class that is not found yields null, which the destructor skips.
jclass DoubleControl::globalClass(const char* name) {
    jclass local = env->FindClass(name);
    checkNoException(name);
    if (local == nullptr) return nullptr;
    auto global = static_cast<jclass>(env->NewGlobalRef(local));
    env->DeleteLocalRef(local);
    return global;
}

// The variable arguments are read by the JNI signature and not checked by the compiler, so they
// must have the exact JNI types, as with the jint cast for "(I)V". The Java method must be static
// and return void.
void DoubleControl::callStatic(jclass owner, const char* name, const char* signature, ...) {
    jmethodID id = env->GetStaticMethodID(owner, name, signature);
    checkNoException(name);
    if (id == nullptr) return;
    va_list args;
    va_start(args, signature);
    env->CallStaticVoidMethodV(owner, id, args);
    va_end(args);
    checkNoException(name);
}

// The exception must be cleared, because most JNI calls are not allowed while one is pending.
// ADD_FAILURE marks the test as failed but does not stop it, so callers go on after this returns.
void DoubleControl::checkNoException(const char* where) {
    if (!env->ExceptionCheck()) return;
    env->ExceptionDescribe();
    env->ExceptionClear();
    ADD_FAILURE() << "Java exception in the double's " << where;
}
