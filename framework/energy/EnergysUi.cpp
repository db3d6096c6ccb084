/*
 * Shows the energy and passes the player's taps on. The gauge is drawn once at start and after
 * that by EnergyChangeEvent: taps and development keys go to PlayerEnergyMgr or AdsMgr, and the
 * new value comes back over the bus. The ad button is polled every frame instead. The tip has one
 * scaling tween at a time, since the old one is killed before the next starts. Button and tween
 * callbacks hold their objects weakly, because they can run after those are gone.
 */
#include "framework/energy/EnergysUi.h"

#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/log/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/tween/TweenSystem.h"
#include "framework/ads/AdsMgr.h"
#include "framework/core/Services.h"
#include "framework/energy/EnergyChangeEvent.h"
#include "framework/energy/PlayerEnergyMgr.h"

#include <utility>

namespace PkTools {

// The registered names are plain strings, so renaming a member does not rename what is looked up
// by them.
void EnergysUi::reflect(engine::TypeBuilder<EnergysUi>& t) {
    t.field("energyTemplate", &EnergysUi::energyTemplate)
        .field("targetTransform", &EnergysUi::targetTransform)
        .field("parentTransform", &EnergysUi::parentTransform)
        .field("tipInfo", &EnergysUi::tipInfo)
        .field("adButton", &EnergysUi::adButton)
        .field("energyShowButton", &EnergysUi::energyShowButton)
        .field("energyEmpty", &EnergysUi::energyEmpty)
        .field("energy1", &EnergysUi::energy1)
        .field("energy2", &EnergysUi::energy2)
        .field("energy3", &EnergysUi::energy3)
        .field("energy4", &EnergysUi::energy4)
        .field("energy5", &EnergysUi::energy5)
        .field("energy6", &EnergysUi::energy6)
        .field("energyShow", &EnergysUi::energyShow)
        .method("ClickAdButton", &EnergysUi::ClickAdButton)
        .method("ClickAnywhereOnScreen", &EnergysUi::ClickAnywhereOnScreen)
        .method("ShowWatchAdTip", &EnergysUi::ShowWatchAdTip);
}

void EnergysUi::onStart() {
    InitUI();
    UpdateUI();
    // The buttons can outlive this display: their handlers hold it weakly.
    const engine::Ref<EnergysUi> self(this);
    if (engine::Button* ad = adButton.get())
        ad->addListener([self] {
            if (EnergysUi* ui = self.get()) ui->ClickAdButton();
        });
    const auto toggle = [self] {
        if (EnergysUi* ui = self.get()) ui->ClickLayoutButton();
    };
    if (engine::Button* show = energyShowButton.get()) show->addListener(toggle);
    if (engine::Transform* parent = parentTransform.get())
        if (auto* button = parent->gameObject().getComponent<engine::Button>()) button->addListener(toggle);
    // The framework's bus may be one of its own (tests): the subscription is also ended by hand.
    bus_ = Services::Current().events;
    // This handler captures a bare this, unlike the button handlers, so the subscription must not
    // outlive the component.
    if (bus_)
        subscription_ = bus_->subscribe<EnergyChangeEvent>(
            gameObject().id().key(), [this](const EnergyChangeEvent& e) { UpdateEnergyShow(e.value); });
}

// Uses the bus remembered at start: Services may hold another set by now, and the id has a meaning
// only on the bus that gave it. If onStart never ran, both fields still have their defaults and
// nothing is unsubscribed.
void EnergysUi::onDestroy() {
    if (bus_ && subscription_ != engine::EventBus::noSubscription) bus_->unsubscribe(subscription_);
    subscription_ = engine::EventBus::noSubscription;
    bus_ = nullptr;
}

void EnergysUi::onUpdate() {
    DevKeys();
    UpdateUI();
}

// Letters reach the game only in development sessions (the window's --dev, or a script).
void EnergysUi::DevKeys() {
    const engine::Input& input = engine().input();
    if (input.getKeyDown(engine::Key::I))
        if (PlayerEnergyMgr* energy = PlayerEnergyMgr::Instance()) energy->AddEnergy(1);
    if (input.getKeyDown(engine::Key::P))
        if (PlayerEnergyMgr* energy = PlayerEnergyMgr::Instance()) energy->AddEnergy(-1);
    if (input.getKeyDown(engine::Key::K)) PlayEnergyAnimation({});
}

void EnergysUi::PlayEnergyAnimation(std::function<void()> callback) {
    engine::Transform* parent = parentTransform.get();
    engine::Transform* target = targetTransform.get();
    auto* tweens = engine().system<engine::TweenSystem>();
    engine::GameObject* icon = nullptr;
    if (parent && target && tweens && energyTemplate)
        icon = engine().instantiate(energyTemplate, parent->position(), {}, parent);
    // A null from instantiate ends here too, not just a missing reference.
    if (!icon) {
        engine::log::error("EnergysUi: no energy icon, parent, target or tweens; the icon does not fly");
        if (callback) callback();
        return;
    }
    icon->setActive(true);
    tweens->kill(*icon);
    // The callback runs first and may take the scene down, so the copy is looked up only after it,
    // through a weak reference. The flight lasts 0.5 seconds, and the copy then stays for
    // iconLinger before it is destroyed.
    tweens->moveTo(*icon, target->position(), flightSeconds, engine::Ease::OutBack)
        .onComplete([copy = engine::ObjectRef(icon), callback = std::move(callback)] {
            if (callback) callback();
            if (engine::GameObject* c = copy.get()) c->world().destroy(*c, iconLinger);
        });
}

void EnergysUi::ClickAdButton() {
    engine::log::info("看广告加体力");
    AdsMgr* ads = AdsMgr::Instance();
    if (!ads) return;
    // Captures nothing of this display, so the unit is credited even if the menu has closed
    // meanwhile; a gauge that is still there follows through the event.
    ads->ShowRewardAd([] {
        // The energy manager may be gone by the time the video is reported.
        if (PlayerEnergyMgr* energy = PlayerEnergyMgr::Instance()) energy->AddEnergy(1);
    });
}

void EnergysUi::ClickAnywhereOnScreen() {
    engine::log::info("点击屏幕任意地方悬浮气泡消失");
    engine::GameObject* tip = tipInfo.get();
    if (!tip || !tip->activeSelf()) return;
    HideTip();
}

// Shrinks from full size whatever the scale was: a tip caught at 0.6 while opening jumps to 1
// first. It stays active until the tween completes, so a tap during the closing still finds it
// shown and starts the closing again.
void EnergysUi::HideTip() {
    engine::GameObject* tip = tipInfo.get();
    auto* tweens = engine().system<engine::TweenSystem>();
    if (!tip || !tweens) return;
    tweens->kill(*tip);
    tip->transform().setLocalScale({1, 1, 1});
    tweens->scaleTo(*tip, {0, 0, 1}, tipSeconds, engine::Ease::InBack)
        .onComplete([bubble = engine::ObjectRef(tip)] {
            if (engine::GameObject* b = bubble.get()) b->setActive(false);
        });
}

void EnergysUi::ClickLayoutButton() {
    engine::GameObject* tip = tipInfo.get();
    auto* tweens = engine().system<engine::TweenSystem>();
    if (!tip || !tweens) return;
    const bool shown = tip->activeSelf();
    tweens->kill(*tip);
    if (shown) {
        HideTip();
        return;
    }
    // Scaled to nothing before it is switched on, or it could flash at the size it last had. Only
    // x and y change; z stays 1.
    tip->transform().setLocalScale({0, 0, 1});
    tip->setActive(true);
    tweens->scaleTo(*tip, {1, 1, 1}, tipSeconds, engine::Ease::OutBack);
}

const engine::SpriteRef* EnergysUi::GaugeSprite(std::int32_t count) const {
    switch (count) {
    case 0:
        return &energyEmpty;
    case 1:
        return &energy1;
    case 2:
        return &energy2;
    case 3:
        return &energy3;
    case 4:
        return &energy4;
    case 5:
        return &energy5;
    case 6:
        return &energy6;
    default:
        return nullptr; // beyond the gauge: it keeps what it shows
    }
}

// A count without a sprite changes nothing: going from 6 to 7 leaves the picture for six.
void EnergysUi::UpdateEnergyShow(std::int32_t count) {
    const engine::SpriteRef* sprite = GaugeSprite(count);
    if (engine::Image* gauge = energyShow.get(); gauge && sprite) gauge->setSprite(*sprite);
}

// The first Instance call of a session runs the manager's OnInit, which may credit time away and
// publish before this display has subscribed. Reading the value afterwards picks that up.
void EnergysUi::InitUI() {
    if (PlayerEnergyMgr* energy = PlayerEnergyMgr::Instance()) UpdateEnergyShow(energy->GetEnergy());
}

void EnergysUi::UpdateUI() {
    engine::Button* ad = adButton.get();
    PlayerEnergyMgr* energy = PlayerEnergyMgr::Instance();
    if (!ad || !energy) return;
    const bool show = !energy->IsEnergyFull();
    // Compared first so that setActive is called on a change and not every frame. With a maximum
    // of 5 the button shows at 4 and hides at 5.
    if (ad->gameObject().activeSelf() != show) ad->gameObject().setActive(show);
}

} // namespace PkTools
