#pragma once
// The energy display of the main menu: a gauge of 0 to 6 units that follows every energy
// change, a button that trades a rewarded video for a unit (shown while the energy is below
// its maximum), a tip bubble that pops in and out when the gauge is tapped, and the energy icon
// that flies to a target when a run starts.
#include "engine/assets/AssetRefs.h"
#include "engine/events/EventBus.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

#include <cstdint>
#include <functional>

namespace PkTools {

class EnergysUi : public engine::Component {
public:
    engine::TemplateRef energyTemplate;
    engine::TransformRef targetTransform;
    engine::TransformRef parentTransform;
    engine::ObjectRef tipInfo;
    engine::Ref<engine::Button> adButton;
    engine::Ref<engine::Button> energyShowButton;
    engine::SpriteRef energyEmpty;
    engine::SpriteRef energy1;
    engine::SpriteRef energy2;
    engine::SpriteRef energy3;
    engine::SpriteRef energy4;
    engine::SpriteRef energy5;
    engine::SpriteRef energy6;
    engine::Ref<engine::Image> energyShow;

    static constexpr float flightSeconds = 0.5f;
    static constexpr float iconLinger = 0.5f;
    static constexpr float tipSeconds = 0.25f;

    void onStart() override;
    void onUpdate() override;
    void onDestroy() override;

    // Flies a copy of the energy icon to the target, then runs `callback` (which may be empty).
    // Without an icon, a parent or a target the callback runs at once: a run must still start.
    void PlayEnergyAnimation(std::function<void()> callback);
    void ClickAdButton();
    void ClickAnywhereOnScreen();
    void ShowWatchAdTip() {}

    static void reflect(engine::TypeBuilder<EnergysUi>& t);

private:
    void ClickLayoutButton();
    void ClickEnergyRoot() {}
    void UpdateEnergyShow(std::int32_t count);
    void InitUI();
    void UpdateUI();
    void HideTip();
    void DevKeys();
    const engine::SpriteRef* GaugeSprite(std::int32_t count) const;

    engine::EventBus* bus_ = nullptr; // the bus the subscription lives on
    engine::EventBus::SubscriptionId subscription_ = engine::EventBus::noSubscription;
};

} // namespace PkTools
