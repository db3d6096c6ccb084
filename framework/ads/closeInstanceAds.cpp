/*
 * Logs each call, then requests one interstitial, with no state of its own.
 */
#include "framework/ads/closeInstanceAds.h"

#include "engine/log/Log.h"
#include "framework/sdk/PellamSDK.h"

namespace PkTools {

void closeInstanceAds::InterstitialAd() {
    engine::log::info("closeInstanceAds");
    PellamSDK::GetInstance().InterstitialAd();
}

} // namespace PkTools
