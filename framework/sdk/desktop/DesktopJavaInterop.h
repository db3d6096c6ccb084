#pragma once

#include "framework/sdk/IJavaInterop.h"

#include <memory>

namespace PkTools {

class DesktopSdk;

// The in-process back end: Java calls go to the desktop SDK's objects by name. Make it with make_shared
// (its listener objects call back through a weak reference to it).
class DesktopJavaInterop final : public IJavaInterop,
                                 public std::enable_shared_from_this<DesktopJavaInterop> {
public:
    explicit DesktopJavaInterop(std::shared_ptr<DesktopSdk> sdk);

    // Over a desktop SDK that logs its panels.
    static std::shared_ptr<DesktopJavaInterop> createDefault();

    JavaObject getSingleton(std::string_view relativeClass) override;
    JavaObject currentActivity() override;
    std::optional<JavaValue> call(const JavaObject& target, std::string_view method,
                                  const std::vector<JavaValue>& args) override;
    JavaObject implement(std::shared_ptr<IInitListener> listener) override;
    JavaObject implement(std::shared_ptr<IAdsListener> listener) override;
    JavaObject implement(std::shared_ptr<ICSPhoneUiListener> listener) override;

private:
    std::shared_ptr<DesktopSdk> sdk;
};

} // namespace PkTools
