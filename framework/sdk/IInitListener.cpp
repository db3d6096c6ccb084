#include "framework/sdk/IInitListener.h"

#include "engine/log/Log.h"
#include "framework/sdk/MainThreadQueue.h"

#include <utility>

namespace PkTools {

IInitListener::IInitListener(InitializedAction onInitializedAction,
                             InitializeFailedAction onInitializeFailedAction)
    : onInitializedAction(std::move(onInitializedAction)),
      onInitializeFailedAction(std::move(onInitializeFailedAction)) {}

void IInitListener::onInitialized(IJavaInterop& java, const JavaObject& userInfo) {
    engine::log::info("[PkSDK] onInitialized");
    if (!onInitializedAction) return;
    // The Java object is only valid during the SDK's call, so the record is read here, on its thread.
    // The handlers are copied: the queued call may outlive this listener.
    deliver(
        [action = onInitializedAction, user = UserInfo::FromJavaObject(java, userInfo)] { action(user); });
}

void IInitListener::onInitializeFailed(const std::string& message) {
    engine::log::info("[PkSDK] onInitializeFailed");
    if (!onInitializeFailedAction) return;
    deliver([action = onInitializeFailedAction, message] { action(message); });
}

void IInitListener::handOverThrough(std::shared_ptr<MainThreadQueue> queue) {
    std::lock_guard guard(handOverLock);
    mainThread = std::move(queue);
}

void IInitListener::deliver(std::function<void()> call) {
    std::shared_ptr<MainThreadQueue> queue;
    {
        std::lock_guard guard(handOverLock);
        queue = mainThread;
    }
    if (queue && !queue->isOwnerThread()) {
        queue->Push(std::move(call));
        return;
    }
    call();
}

} // namespace PkTools
