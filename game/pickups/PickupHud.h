#pragma once
// The plain pickup read-outs of the interface until the game's own score display takes over:
// the run's coins, the coin total beside the merchant's chest with the prices of the offers in
// the scene, and the potion's row, shown while the potion works.
#include "engine/reflect/TypeRegistry.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Text.h"

#include <string>
#include <vector>

namespace game {

class merchantButton;

class PickupHud : public engine::Component {
public:
    engine::Ref<engine::Text> coins;
    engine::Ref<engine::Text> allCoins;
    engine::ObjectRef potionRow;

    void onUpdate() override;

    // "   护盾 30   药水 45" for the offers of the scene, after the coin total; empty without any.
    static std::string priceLine(const std::vector<merchantButton*>& offers);

    static void reflect(engine::TypeBuilder<PickupHud>& t);

private:
    std::vector<merchantButton*> offers_;
};

} // namespace game
