/*
 * Shows the merchant interface while onMerchant is set and moves the bar toward progress. The
 * offers write both values; this component only reads the flag and clears the progress in
 * sliderReset().
 */
#include "game/pickups/merchantController.h"

#include "engine/core/Engine.h"
#include "engine/scene/GameObject.h"

namespace game {

void merchantController::reflect(engine::TypeBuilder<merchantController>& t) {
    t.field("merchantInterface", &merchantController::merchantInterface)
        .field("onMerchant", &merchantController::onMerchant)
        .field("slider", &merchantController::slider)
        .field("progress", &merchantController::progress)
        .field("fillSpeed", &merchantController::fillSpeed)
        .method("sliderReset", &merchantController::sliderReset);
}

void merchantController::sliderReset() {
    progress = 0;
    if (engine::Slider* bar = slider.get()) bar->setValue(0);
}

void merchantController::onUpdate() {
    engine::GameObject* shown = merchantInterface.get();
    if (!onMerchant) {
        if (shown && shown->activeSelf()) shown->setActive(false);
        return;
    }
    if (shown && !shown->activeSelf()) shown->setActive(true);
    engine::Slider* bar = slider.get();
    // The bar only climbs here, and sliderReset() is what brings it down. At a fillSpeed of 0.5, a
    // 0.02 s frame adds 0.01.
    if (bar && bar->value() < progress) bar->setValue(bar->value() + fillSpeed * engine().time().deltaTime());
}

} // namespace game
