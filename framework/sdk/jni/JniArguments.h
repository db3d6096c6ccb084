#pragma once

#include "framework/sdk/JavaValue.h"

#include <jni.h>

#include <string>
#include <vector>

namespace PkTools {

class JniClasses;

// The arguments of one call as JNI values, with their Java types for finding the method. Makes local
// references: build it inside the caller's local frame.
class JniArguments {
public:
    JniArguments(JNIEnv* env, const JniClasses& classes, const std::vector<JavaValue>& args);

    bool ok() const { return converted; }
    const jvalue* values() const { return jvalues.data(); }
    jobjectArray types() const { return typeArray; }
    // One letter per argument (Z, I, T for text, O for an object, N for null): the key of the method cache.
    const std::string& kinds() const { return letters; }

private:
    bool add(JNIEnv* env, const JniClasses& classes, const JavaValue& arg, jsize index);

    std::vector<jvalue> jvalues;
    jobjectArray typeArray = nullptr;
    std::string letters;
    bool converted = false;
};

} // namespace PkTools
