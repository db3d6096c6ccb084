#pragma once

#include <memory>

namespace PkTools {

class IAdsListener;
class ICSPhoneUiListener;
class IInitListener;
class JniJavaInterop;

// What the handle of one of our Java listeners points at: the C++ listener and the back end that made
// it. Owned by the Java side, which releases it once the SDK has let go of the listener.
class JniListenerTarget {
public:
    JniListenerTarget(std::weak_ptr<JniJavaInterop> owner, std::shared_ptr<IInitListener> listener);
    JniListenerTarget(std::weak_ptr<JniJavaInterop> owner, std::shared_ptr<IAdsListener> listener);
    JniListenerTarget(std::weak_ptr<JniJavaInterop> owner, std::shared_ptr<ICSPhoneUiListener> listener);

    std::shared_ptr<JniJavaInterop> interop() const { return owner.lock(); }
    const std::shared_ptr<IInitListener>& initListener() const { return init; }
    const std::shared_ptr<IAdsListener>& adsListener() const { return ads; }
    const std::shared_ptr<ICSPhoneUiListener>& csPhoneUiListener() const { return csPhoneUi; }

private:
    std::weak_ptr<JniJavaInterop> owner;
    std::shared_ptr<IInitListener> init;
    std::shared_ptr<IAdsListener> ads;
    std::shared_ptr<ICSPhoneUiListener> csPhoneUi;
};

} // namespace PkTools
