#pragma once

#include "framework/sdk/JavaObject.h"
#include "framework/sdk/UserInfo.h"

#include <functional>
#include <memory>
#include <mutex>
#include <string>

namespace PkTools {

class IJavaInterop;
class MainThreadQueue;

// Listener of the SDK's initialisation. The SDK may call back on a thread of its own; once the bridge
// has named its main-thread queue, such calls are handed over to the main thread before the handlers run.
class IInitListener {
public:
    using InitializedAction = std::function<void(const UserInfo&)>;
    using InitializeFailedAction = std::function<void(const std::string&)>;

    IInitListener(InitializedAction onInitializedAction, InitializeFailedAction onInitializeFailedAction);

    // Java callbacks, on whatever thread the SDK chooses.
    void onInitialized(IJavaInterop& java, const JavaObject& userInfo);
    void onInitializeFailed(const std::string& message);

    void handOverThrough(std::shared_ptr<MainThreadQueue> queue);

private:
    void deliver(std::function<void()> call);

    const InitializedAction onInitializedAction;
    const InitializeFailedAction onInitializeFailedAction;
    std::mutex handOverLock;
    std::shared_ptr<MainThreadQueue> mainThread;
};

} // namespace PkTools
