/*
 * Rewrites the two coin captions every frame from the counters in Game and matches the potion row
 * to Game::canPotionEffect. Each widget is optional and is skipped when its reference is empty.
 */
#include "game/pickups/PickupHud.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "game/pickups/merchantButton.h"
#include "game/run/Game.h"

#include <spdlog/fmt/fmt.h>

namespace game {

void PickupHud::reflect(engine::TypeBuilder<PickupHud>& t) {
    t.field("coins", &PickupHud::coins)
        .field("allCoins", &PickupHud::allCoins)
        .field("potionRow", &PickupHud::potionRow);
}

// The first offer of each kind fills its slot and later ones are ignored, so shields at 30 and 50
// show only 30. Shield comes before potion whatever the order of the list.
std::string PickupHud::priceLine(const std::vector<merchantButton*>& offers) {
    std::string shield, potion;
    for (const merchantButton* offer : offers) {
        std::string& slot = offer->isShield ? shield : potion;
        if (slot.empty()) slot = fmt::format("   {0} {1}", offer->isShield ? "护盾" : "药水", offer->price());
    }
    return shield + potion;
}

void PickupHud::onUpdate() {
    if (engine::Text* text = coins.get()) text->setText(fmt::format("{0}", Game::coins));
    if (engine::Text* text = allCoins.get()) {
        // The offers are looked up only while the caption shows, at a merchant.
        offers_.clear();
        // With the caption transparent the cleared list stays empty, so no price is added.
        if (text->color().a > 0) world().findObjectsOfType(offers_);
        const std::string total = fmt::format("金币 {0}", Game::allCoins);
        text->setText(total + priceLine(offers_));
    }
    if (engine::GameObject* row = potionRow.get(); row && row->activeSelf() != Game::canPotionEffect)
        row->setActive(Game::canPotionEffect);
}

} // namespace game
