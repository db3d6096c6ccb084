/*
 * Registers the framework's components and ties a framework session to an engine. installFramework
 * makes the services current, then adds two systems: one pumps SDK callbacks, the other ends the
 * session from its destructor. The engine owns both systems, so the session's end follows the
 * engine's destruction without an explicit call.
 */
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
#include "framework/energy/EnergysUi.h"
#include "framework/energy/PlayerEnergyMgr.h"
#include "framework/save/SaveMgr.h"

#include <memory>

namespace PkTools {

namespace {

// Ends the framework session with the engine it was installed for: a later engine at the same
// address must not inherit this one's managers.
class FrameworkSessionEnd : public engine::ISystem {
public:
    explicit FrameworkSessionEnd(engine::Engine& engine) : engine_(&engine) {}
    ~FrameworkSessionEnd() override {
        // Another engine may have been installed since; its session must survive the destruction
        // of this one. The pointer is only compared here, never followed.
        if (Services::Current().engine == engine_) Services::Uninstall();
    }
    // A copy would end the session when it was destroyed, while the engine was still running.
    FrameworkSessionEnd(const FrameworkSessionEnd&) = delete;
    FrameworkSessionEnd& operator=(const FrameworkSessionEnd&) = delete;

private:
    engine::Engine* engine_;
};

} // namespace

void registerFrameworkComponents(engine::TypeRegistry& registry) {
    registry.add<SaveMgr>("SaveMgr");
    registry.add<DesktopSdkPanel>("DesktopSdkPanel");
    registry.add<PlayerEnergyMgr>("PlayerEnergyMgr");
    registry.add<EnergysUi>("EnergysUi");
    registry.add<AdsMgr>("AdsMgr");
    // The strings for fields and methods are what data binds to, so renaming a C++ member is
    // harmless but changing its string breaks existing bindings.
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
    // The services come first, so the session is already current when the systems that depend on
    // it are added.
    Services::Install(Services::ForEngine(engine));
    engine.addSystem(std::make_unique<PellamSdkPump>());
    engine.addSystem(std::make_unique<FrameworkSessionEnd>(engine));
}

} // namespace PkTools
