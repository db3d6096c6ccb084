/*
 * Passes the chicken's entry into this zone on to the backgroundScroller found at start, then
 * removes the zone.
 */
#include "game/run/backgroundTriggers.h"

#include "engine/log/Log.h"
#include "engine/physics/Collider2D.h"
#include "engine/scene/World.h"
#include "game/Names.h"
#include "game/run/backgroundScroller.h"

namespace game {

void backgroundTriggers::reflect(engine::TypeBuilder<backgroundTriggers>&) {}

void backgroundTriggers::onStart() {
    engine::GameObject* background = world().find(names::BackGround);
    bs = background ? background->getComponent<backgroundScroller>() : nullptr;
    if (!bs)
        engine::log::error("backgroundTriggers: no backgroundScroller on an object named \"BackGround\"");
}

void backgroundTriggers::onTriggerEnter(engine::Collider2D& other) {
    // A destroyed object can linger for a moment, so another contact may still arrive; without
    // this check one zone could ask for two pieces.
    if (gameObject().isDestroyed() || !other.gameObject().compareTag(tags::Player)) return;
    if (backgroundScroller* scroller = bs.get()) scroller->onSpawn();
    world().destroy(gameObject());
}

} // namespace game
