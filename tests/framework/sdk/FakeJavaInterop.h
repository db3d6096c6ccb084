#pragma once

#include "framework/sdk/IJavaInterop.h"
#include "framework/sdk/JavaHandle.h"

#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace PkTools {
class IAdsListener;
class ICSPhoneUiListener;
class IInitListener;
} // namespace PkTools

// A Java back end that records what the bridge asks of it. Its objects are named; answers and failures
// are set per method name. Main-thread use, or one thread at a time.
class FakeJavaInterop final : public PkTools::IJavaInterop {
public:
    class Object final : public PkTools::JavaHandle {
    public:
        explicit Object(std::string name) : name(std::move(name)) {}
        const std::string name;
    };

    struct Call {
        std::string target;
        std::string method;
        std::vector<PkTools::JavaValue> args;
    };

    static PkTools::JavaObject object(const std::string& name);
    static std::string nameOf(const PkTools::JavaObject& object);

    PkTools::JavaObject getSingleton(std::string_view relativeClass) override;
    PkTools::JavaObject currentActivity() override;
    std::optional<PkTools::JavaValue> call(const PkTools::JavaObject& target, std::string_view method,
                                           const std::vector<PkTools::JavaValue>& args) override;
    PkTools::JavaObject implement(std::shared_ptr<PkTools::IInitListener> listener) override;
    PkTools::JavaObject implement(std::shared_ptr<PkTools::IAdsListener> listener) override;
    PkTools::JavaObject implement(std::shared_ptr<PkTools::ICSPhoneUiListener> listener) override;

    std::vector<std::string> singletonRequests;
    std::set<std::string> missingClasses;
    std::vector<Call> calls;
    std::map<std::string, PkTools::JavaValue> answers;
    std::set<std::string> failing;
    // Runs inside each call, as an SDK that answers at once would.
    std::function<void(const Call&)> duringCall;

    std::shared_ptr<PkTools::IInitListener> initListener;
    std::shared_ptr<PkTools::IAdsListener> adsListener;
    std::shared_ptr<PkTools::ICSPhoneUiListener> csPhoneUiListener;
};
