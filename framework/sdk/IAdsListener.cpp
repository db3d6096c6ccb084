/*
 * Passes the two rewarded-video callbacks to the handlers given at construction, on the calling
 * thread; an empty handler is skipped silently.
 */
#include "framework/sdk/IAdsListener.h"

#include <utility>

namespace PkTools {

IAdsListener::IAdsListener(Action onAdsLoadedAction, Action onAdsCompleteAction)
    : onAdsLoadedAction(std::move(onAdsLoadedAction)), onAdsCompleteAction(std::move(onAdsCompleteAction)) {}

void IAdsListener::onAdsLoaded() const {
    if (onAdsLoadedAction) onAdsLoadedAction();
}

void IAdsListener::onAdsComplete() const {
    if (onAdsCompleteAction) onAdsCompleteAction();
}

} // namespace PkTools
