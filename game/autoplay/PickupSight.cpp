/*
 * Refills the model's pickups, offers, coin counts, shield and boost state from the Game statics
 * and a search of the world for each component type. Pickups and offers are kept by height alone,
 * between the view's bottom and a margin above its top.
 */
#include "game/autoplay/PickupSight.h"

#include "engine/core/Engine.h"
#include "engine/physics/Collider2D.h"
#include "engine/scene/World.h"
#include "game/autoplay/SceneReader.h"
#include "game/pickups/BoostManager.h"
#include "game/pickups/Collectables.h"
#include "game/pickups/merchantButton.h"
#include "game/run/Game.h"

#include <algorithm>

namespace game::autoplay {

namespace {

float valueOf(const Collectables& item) {
    // Tested first, so an item that is also a speeder still counts 3, not 0.5.
    if (item.isShield || item.isPotion) return PickupSight::powerUpValue;
    return item.isSpeeder ? PickupSight::pepperValue : PickupSight::coinValue;
}

} // namespace

void PickupSight::read(engine::Engine& engine, ObstacleModel& model) {
    model.pickups.clear();
    model.offers.clear();
    model.coins = Game::coins;
    model.coinTotal = Game::allCoins;
    model.shielded = Game::isShield;
    engine.world().findObjectsOfType(boosts_);
    // One manager that can boost is enough; with none in the world this is false.
    model.boosting =
        std::any_of(boosts_.begin(), boosts_.end(), [](const BoostManager* b) { return b->CanBoost; });
    const float lo = model.viewBottom, hi = model.viewTop + SceneReader::viewMargin;
    engine.world().findObjectsOfType(items_);
    for (const Collectables* item : items_) {
        if (!item->canPick || item->gameObject().isDestroyed()) continue;
        const engine::Vec3 at = item->transform().position();
        // Judged by its centre point, unlike the offers below, which count as soon as their box
        // reaches into the band.
        if (at.y >= lo && at.y <= hi) model.pickups.push_back({{at.x, at.y}, valueOf(*item)});
    }
    engine.world().findObjectsOfType(offers_);
    for (const merchantButton* offer : offers_) {
        const auto* zone = offer->gameObject().getComponent<engine::Collider2D>();
        // An offer without a collider or a box is skipped.
        const std::optional<Box> box = zone ? SceneReader::boxOf(*zone) : std::nullopt;
        if (box && box->maxY >= lo && box->minY <= hi)
            model.offers.push_back({*box, offer->price(), offer->isShield});
    }
}

} // namespace game::autoplay
