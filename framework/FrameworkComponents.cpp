#include "framework/FrameworkComponents.h"
#include "framework/sdk/desktop/DesktopSdkPanel.h"

#include "engine/core/Engine.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/ui/Button.h"
#include "framework/ads/AdsMgr.h"
#include "framework/ads/closeInstanceAds.h"
#include "framework/channel/ChannelButtons.h"
#include "framework/channel/ChannelSdkMgr.h"
#include "framework/core/PellamSdkPump.h"
#include "framework/core/Services.h"
#include "framework/energy/PlayerEnergyMgr.h"
#include "framework/save/SaveMgr.h"

#include <memory>

namespace PkTools {

void registerFrameworkComponents(engine::TypeRegistry& registry) {
    registry.add<SaveMgr>("SaveMgr");
    registry.add<DesktopSdkPanel>("DesktopSdkPanel");
    registry.add<PlayerEnergyMgr>("PlayerEnergyMgr");
    registry.add<AdsMgr>("AdsMgr");
    registry.add<ChannelSdkMgr>("ChannelSdkMgr")
        .field("scriptInfo", &ChannelSdkMgr::scriptInfo)
        .field("cpGameObjectList", &ChannelSdkMgr::cpGameObjectList)
        .field("cpFirstSceneName", &ChannelSdkMgr::cpFirstSceneName)
        .method("PrivacyPolicy", &ChannelSdkMgr::PrivacyPolicy);
    registry.add<ChannelButtons>("ChannelButtons")
        .field("kfButton", &ChannelButtons::kfButton)
        .method("ClickPrivate", &ChannelButtons::ClickPrivate);
    registry.add<closeInstanceAds>("closeInstanceAds")
        .method("InterstitialAd", &closeInstanceAds::InterstitialAd);
}

void installFramework(engine::Engine& engine) {
    Services::Install(Services::ForEngine(engine));
    engine.addSystem(std::make_unique<PellamSdkPump>());
}

} // namespace PkTools
