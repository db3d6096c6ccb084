#pragma once
// The death meter's bar: fills its slider up to a target at a fixed speed, never down.
#include "engine/reflect/TypeRegistry.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Slider.h"

namespace game {

class sliderMeter : public engine::Component {
public:
    float fillSpeed = 0.5f; // slider units per second of game time

    void onCreate() override;
    void onUpdate() override;

    void howFar(float progress);

    static void reflect(engine::TypeBuilder<sliderMeter>& t);

private:
    engine::Ref<engine::Slider> slider;
    float targetProcess = 0;

    friend class engine::TypeBuilder<sliderMeter>;
};

} // namespace game
