#pragma once
// Asks the SDK for an interstitial directly, bypassing the ads manager's switches and
// cool-down; bound to a control or an animation event.
#include "engine/scene/Component.h"

namespace PkTools {

class closeInstanceAds : public engine::Component {
public:
    void InterstitialAd();
};

} // namespace PkTools
