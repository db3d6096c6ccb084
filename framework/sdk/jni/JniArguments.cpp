/*
 * Converts the arguments of one call into three parallel forms: JNI values for the call, a Java
 * Class array for finding the method, and a string of letters for the cache key. The constructor
 * adds them in order and stops at the first failure, so the values may be used only when ok() is
 * true.
 */
#include "framework/sdk/jni/JniArguments.h"

#include "engine/log/Log.h"
#include "framework/sdk/jni/JniClasses.h"
#include "framework/sdk/jni/JniExceptions.h"
#include "framework/sdk/jni/JniObject.h"
#include "framework/sdk/jni/JniStrings.h"

namespace PkTools {

JniArguments::JniArguments(JNIEnv* env, const JniClasses& classes, const std::vector<JavaValue>& args)
    : jvalues(args.size()) {
    typeArray = env->NewObjectArray(static_cast<jsize>(args.size()), classes.javaClass, nullptr);
    if (JniExceptions::check(env, "NewObjectArray") || typeArray == nullptr) return;
    for (std::size_t i = 0; i < args.size(); ++i) {
        if (!add(env, classes, args[i], static_cast<jsize>(i))) return;
    }
    // Reached only when every argument was added; an early return leaves ok() false.
    converted = true;
}

// Fills one slot in all three forms. For the arguments "hi", 5 and null the letters become "TIN".
bool JniArguments::add(JNIEnv* env, const JniClasses& classes, const JavaValue& arg, jsize index) {
    jvalue& value = jvalues[static_cast<std::size_t>(index)];
    jobject type = nullptr;
    if (const bool* flag = std::get_if<bool>(&arg)) {
        value.z = *flag ? JNI_TRUE : JNI_FALSE;
        type = classes.booleanType;
        letters += 'Z';
    } else if (const std::int32_t* number = std::get_if<std::int32_t>(&arg)) {
        value.i = *number;
        type = classes.intType;
        letters += 'I';
    } else if (const std::string* text = std::get_if<std::string>(&arg)) {
        value.l = JniStrings::toJava(env, *text);
        if (value.l == nullptr) return false;
        type = classes.javaString;
        letters += 'T';
    } else if (const JavaObject* object = std::get_if<JavaObject>(&arg); object != nullptr && *object) {
        const JniObject* held = object->as<JniObject>();
        if (held == nullptr) {
            engine::log::error("[PkSDK] argument {0} is not a JVM object", index);
            return false;
        }
        value.l = held->get();
        // This is the object's runtime class, not the type the method declares, so the lookup has
        // to accept parameters of a base class or interface.
        type = env->GetObjectClass(value.l);
        letters += 'O';
    } else {
        // Empty values and empty objects both end here as null, with a null type in the array
        // because null has no class.
        value.l = nullptr;
        letters += 'N';
    }
    env->SetObjectArrayElement(typeArray, index, type);
    return !JniExceptions::check(env, "SetObjectArrayElement");
}

} // namespace PkTools
