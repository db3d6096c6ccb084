/*
 * Answers the bridge from tables the test fills, logging each singleton request and call, and
 * keeps the latest listener of each kind so the test can play the SDK's part.
 */
#include "FakeJavaInterop.h"

using PkTools::JavaObject;
using PkTools::JavaValue;

JavaObject FakeJavaInterop::object(const std::string& name) {
    return JavaObject(std::make_shared<Object>(name));
}

std::string FakeJavaInterop::nameOf(const JavaObject& object) {
    // Null when the handle is empty or not one of this fake's objects; both read as "null".
    const Object* named = object.as<Object>();
    return named != nullptr ? named->name : "null";
}

JavaObject FakeJavaInterop::getSingleton(std::string_view relativeClass) {
    singletonRequests.emplace_back(relativeClass);
    if (missingClasses.count(std::string(relativeClass)) != 0) return {};
    return object(std::string(relativeClass));
}

JavaObject FakeJavaInterop::currentActivity() {
    return object("activity");
}

std::optional<JavaValue> FakeJavaInterop::call(const JavaObject& target, std::string_view method,
                                               const std::vector<JavaValue>& args) {
    calls.push_back({nameOf(target), std::string(method), args});
    // A copy, because duringCall may make further calls, and growing the vector would leave a
    // reference dangling.
    Call made = calls.back();
    if (duringCall) duringCall(made);
    // A failure wins over an answer for the same method. A method with neither succeeds with Java
    // null.
    if (failing.count(made.method) != 0) return std::nullopt;
    auto answer = answers.find(made.method);
    return answer != answers.end() ? answer->second : JavaValue();
}

JavaObject FakeJavaInterop::implement(std::shared_ptr<PkTools::IInitListener> listener) {
    initListener = std::move(listener);
    return object("IInitListener");
}

JavaObject FakeJavaInterop::implement(std::shared_ptr<PkTools::IAdsListener> listener) {
    adsListener = std::move(listener);
    return object("IAdsListener");
}

JavaObject FakeJavaInterop::implement(std::shared_ptr<PkTools::ICSPhoneUiListener> listener) {
    csPhoneUiListener = std::move(listener);
    return object("ICSPhoneUiListener");
}
