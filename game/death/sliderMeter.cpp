/*
 * Raises the slider toward the target last stored by howFar, a little each frame.
 */
#include "game/death/sliderMeter.h"

#include "engine/core/Engine.h"
#include "engine/scene/GameObject.h"

namespace game {

void sliderMeter::reflect(engine::TypeBuilder<sliderMeter>& t) {
    t.field("fillSpeed", &sliderMeter::fillSpeed);
}

void sliderMeter::onCreate() {
    slider = gameObject().getComponent<engine::Slider>();
}

void sliderMeter::onUpdate() {
    engine::Slider* bar = slider.get();
    // With fillSpeed 0.5 a frame of 0.02 s adds 0.01; the last step may pass the target slightly.
    if (bar && bar->value() < targetProcess)
        bar->setValue(bar->value() + fillSpeed * engine().time().deltaTime());
}

void sliderMeter::howFar(float progress) {
    targetProcess = progress;
}

} // namespace game
