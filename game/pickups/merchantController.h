#pragma once
// The merchant's shared state, on the object named "purchaseManager": whether the chicken
// stands in an offer's zone, the purchase progress counted by the offers, and the interface
// with the progress bar that eases toward the count.
#include "engine/reflect/TypeRegistry.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Slider.h"

namespace game {

class merchantController : public engine::Component {
public:
    static constexpr float stepsToBuy = 12;

    engine::ObjectRef merchantInterface;
    bool onMerchant = false;
    engine::Ref<engine::Slider> slider;
    float progress = 0;
    float fillSpeed = 0.5f; // slider units per second of game time

    void onUpdate() override;

    void sliderReset();

    static void reflect(engine::TypeBuilder<merchantController>& t);
};

} // namespace game
