/*
 * Looks up the chest image and the caption once at start, then recolours both when the player
 * enters the zone. Hiding is done through a fully transparent colour, so the objects themselves
 * stay active.
 */
#include "game/pickups/chestAppearing.h"

#include "engine/physics/Collider2D.h"
#include "engine/scene/World.h"
#include "game/Names.h"
#include "game/pickups/SceneLookup.h"

namespace game {

void chestAppearing::reflect(engine::TypeBuilder<chestAppearing>& t) {
    t.field("isTrigger", &chestAppearing::isTrigger);
}

void chestAppearing::onStart() {
    if (engine::GameObject* found = pickups::findNamed(world(), names::AllCoinsChest, "chestAppearing")) {
        chest = found;
        chestI = found->getComponent<engine::Image>();
    }
    chestT = pickups::findOnNamed<engine::Text>(world(), names::MerchantText, "chestAppearing");
}

void chestAppearing::onTriggerEnter(engine::Collider2D& other) {
    // Other colliders must not use up the zone, since it works only once.
    if (!other.gameObject().compareTag(tags::Player)) return;
    if (engine::Image* image = chestI.get()) image->setColor(isTrigger ? shown : hidden);
    if (engine::Text* text = chestT.get()) text->setColor(isTrigger ? caption : hidden);
    world().destroy(gameObject());
}

} // namespace game
