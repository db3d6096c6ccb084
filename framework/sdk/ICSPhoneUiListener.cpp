/*
 * Passes the outcome of a customer-service query to the success or failure handler, directly on
 * the calling thread. An empty handler is only logged, so either one may be left out.
 */
#include "framework/sdk/ICSPhoneUiListener.h"

#include "engine/log/Log.h"

#include <utility>

namespace PkTools {

ICSPhoneUiListener::ICSPhoneUiListener(SucceedAction onSucceedAction, FailedAction onFailedAction)
    : onSucceedAction(std::move(onSucceedAction)), onFailedAction(std::move(onFailedAction)) {}

void ICSPhoneUiListener::onSucceed(const std::string& paramString) const {
    if (onSucceedAction)
        onSucceedAction(paramString);
    else
        engine::log::info("onSucceed null");
}

void ICSPhoneUiListener::onFailed() const {
    if (onFailedAction)
        onFailedAction();
    else
        engine::log::info("onFailed null");
}

} // namespace PkTools
