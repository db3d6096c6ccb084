#pragma once

#include <functional>
#include <string>

namespace PkTools {

// Listener of one customer-service query. Its handlers are fixed at construction, so the SDK's threads
// may call it.
class ICSPhoneUiListener {
public:
    using SucceedAction = std::function<void(const std::string&)>;
    using FailedAction = std::function<void()>;

    ICSPhoneUiListener(SucceedAction onSucceedAction, FailedAction onFailedAction);

    // Java callbacks.
    void onSucceed(const std::string& paramString) const;
    void onFailed() const;

private:
    const SucceedAction onSucceedAction;
    const FailedAction onFailedAction;
};

} // namespace PkTools
