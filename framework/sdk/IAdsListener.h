#pragma once

#include <functional>

namespace PkTools {

// Listener of one rewarded video. Its handlers are fixed at construction, so the SDK's threads may call it.
class IAdsListener {
public:
    using Action = std::function<void()>;

    IAdsListener(Action onAdsLoadedAction, Action onAdsCompleteAction);

    // Java callbacks.
    void onAdsLoaded() const;
    void onAdsComplete() const;

private:
    const Action onAdsLoadedAction;
    const Action onAdsCompleteAction;
};

} // namespace PkTools
