/*
 * Passes Java-style calls on to desktop objects by method name, and wraps the game's listeners in
 * such objects so that the SDK can call them back in the same way. Each wrapper's methods share
 * ownership of the listener, which therefore lives at least as long as its wrapper. The handlers
 * run on the thread that invokes them; nothing here moves a call to the main thread.
 */
#include "framework/sdk/desktop/DesktopJavaInterop.h"

#include "engine/log/Log.h"
#include "framework/sdk/IAdsListener.h"
#include "framework/sdk/ICSPhoneUiListener.h"
#include "framework/sdk/IInitListener.h"
#include "framework/sdk/desktop/DesktopArgs.h"
#include "framework/sdk/desktop/DesktopObject.h"
#include "framework/sdk/desktop/DesktopSdk.h"
#include "framework/sdk/desktop/LogDesktopSdkPresenter.h"

#include <utility>

namespace PkTools {

namespace {

using Args = std::vector<JavaValue>;

// A successful call without a result: the optional is filled and holds std::monostate, while an
// empty optional means that the call was refused.
const std::optional<JavaValue> kVoid{JavaValue{}};

// A Java null text reads as empty, as the game's handlers expect a text.
std::optional<std::string> textOrEmpty(const Args& args) {
    // Reading args[0] without a size check relies on the calling methods being defined with one
    // argument, as DesktopObject::invoke turns away any other count before the body runs.
    if (std::holds_alternative<std::monostate>(args[0])) return std::string();
    return DesktopArgs::text(args, 0);
}

// The empty object returned here reads as a null listener, which the desktop SDK's methods refuse.
JavaObject missingListener(std::string_view kind) {
    engine::log::error("[DesktopSdk] no {0} to implement", kind);
    return {};
}

} // namespace

DesktopJavaInterop::DesktopJavaInterop(std::shared_ptr<DesktopSdk> sdk) : sdk(std::move(sdk)) {
    // `this->` is needed because the parameter has the same name and is already moved from.
    if (!this->sdk) this->sdk = std::make_shared<DesktopSdk>(std::make_shared<LogDesktopSdkPresenter>());
}

std::shared_ptr<DesktopJavaInterop> DesktopJavaInterop::createDefault() {
    return std::make_shared<DesktopJavaInterop>(
        std::make_shared<DesktopSdk>(std::make_shared<LogDesktopSdkPresenter>()));
}

JavaObject DesktopJavaInterop::getSingleton(std::string_view relativeClass) {
    JavaObject singleton = sdk->singleton(relativeClass);
    if (!singleton) engine::log::error("[DesktopSdk] no class {0}", relativeClass);
    return singleton;
}

JavaObject DesktopJavaInterop::currentActivity() {
    return sdk->activity();
}

std::optional<JavaValue> DesktopJavaInterop::call(const JavaObject& target, std::string_view method,
                                                  const std::vector<JavaValue>& args) {
    // The cast gives null both for an empty reference and for a handle of another class, so one
    // test covers the two cases.
    const DesktopObject* object = target.as<DesktopObject>();
    if (!object) {
        engine::log::error("[DesktopSdk] {0} called on a null or foreign object", method);
        return std::nullopt;
    }
    return object->invoke(method, args);
}

JavaObject DesktopJavaInterop::implement(std::shared_ptr<IInitListener> listener) {
    if (!listener) return missingListener("IInitListener");
    auto object = std::make_shared<DesktopObject>("IInitListener");
    // The wrapper can sit in a task of the SDK that this back end owns. A shared pointer back to
    // the back end could then keep it alive through its own SDK, so the handler holds a weak one
    // and locks it for the length of the call.
    object->define("onInitialized", 1, [self = weak_from_this(), listener](const Args& args) {
        std::shared_ptr<DesktopJavaInterop> java = self.lock();
        if (!java)
            engine::log::error("[DesktopSdk] onInitialized arrived after the desktop back end was closed");
        std::optional<JavaObject> user = DesktopArgs::object(args, 0);
        // The lambda declares no return type, so its returns must agree on
        // std::optional<JavaValue>; a bare std::nullopt beside kVoid would not compile.
        if (!java || !user) return std::optional<JavaValue>();
        listener->onInitialized(*java, *user);
        return kVoid;
    });
    object->define("onInitializeFailed", 1, [listener](const Args& args) {
        std::optional<std::string> message = textOrEmpty(args);
        if (!message) return std::optional<JavaValue>();
        listener->onInitializeFailed(*message);
        return kVoid;
    });
    return JavaObject(object);
}

JavaObject DesktopJavaInterop::implement(std::shared_ptr<IAdsListener> listener) {
    if (!listener) return missingListener("IAdsListener");
    auto object = std::make_shared<DesktopObject>("IAdsListener");
    object->define("onAdsLoaded", 0, [listener](const Args&) {
        listener->onAdsLoaded();
        return kVoid;
    });
    object->define("onAdsComplete", 0, [listener](const Args&) {
        listener->onAdsComplete();
        return kVoid;
    });
    return JavaObject(object);
}

JavaObject DesktopJavaInterop::implement(std::shared_ptr<ICSPhoneUiListener> listener) {
    if (!listener) return missingListener("ICSPhoneUiListener");
    auto object = std::make_shared<DesktopObject>("ICSPhoneUiListener");
    object->define("onSucceed", 1, [listener](const Args& args) {
        std::optional<std::string> text = textOrEmpty(args);
        // An argument that is neither text nor null refuses the call, and the listener then hears
        // neither success nor failure from it.
        if (!text) return std::optional<JavaValue>();
        listener->onSucceed(*text);
        return kVoid;
    });
    object->define("onFailed", 0, [listener](const Args&) {
        listener->onFailed();
        return kVoid;
    });
    return JavaObject(object);
}

} // namespace PkTools
