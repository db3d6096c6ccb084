#pragma once

#include "framework/sdk/JavaObject.h"
#include "framework/sdk/JavaValue.h"

#include <memory>
#include <optional>
#include <string_view>
#include <vector>

namespace PkTools {

class IInitListener;
class IAdsListener;
class ICSPhoneUiListener;

// Our way into Java. The bridge reaches the SDK only through this, so the same bridge runs on a JVM
// (Android, desktop tests) or on the built-in desktop SDK. Back ends accept calls from any thread they
// can serve; the JVM back end needs the thread attached.
class IJavaInterop {
public:
    virtual ~IJavaInterop() = default;

    // Static "getInstance" of a class named relative to the SDK's Java package ("plugin.PellamAds");
    // empty when the class or the call failed.
    virtual JavaObject getSingleton(std::string_view relativeClass) = 0;

    // The application's current activity; empty where there is none.
    virtual JavaObject currentActivity() = 0;

    // One instance call, the method chosen by name and argument types. std::monostate stands for void
    // and null; an empty optional for a failed call, which the back end has logged.
    virtual std::optional<JavaValue> call(const JavaObject& target, std::string_view method,
                                          const std::vector<JavaValue>& args) = 0;

    // A Java object implementing the SDK's listener interface of the same name that calls back into
    // `listener`; empty when it cannot be made.
    virtual JavaObject implement(std::shared_ptr<IInitListener> listener) = 0;
    virtual JavaObject implement(std::shared_ptr<IAdsListener> listener) = 0;
    virtual JavaObject implement(std::shared_ptr<ICSPhoneUiListener> listener) = 0;
};

} // namespace PkTools
