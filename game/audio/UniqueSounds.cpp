/*
 * Looks up the shared soundController once on creation, then turns the player's entry into a
 * trigger zone into a track start and a crossfade request. The controller does the fading over
 * later frames, so an entry zone can remove itself at once.
 */
#include "game/audio/UniqueSounds.h"

#include "engine/log/Log.h"
#include "engine/physics/Collider2D.h"
#include "engine/scene/World.h"
#include "game/Names.h"
#include "game/audio/soundController.h"

namespace game {

void UniqueSounds::reflect(engine::TypeBuilder<UniqueSounds>& t) {
    t.field("FirstOST", &UniqueSounds::FirstOST)
        .field("SecondOST", &UniqueSounds::SecondOST)
        .field("IsExit", &UniqueSounds::IsExit)
        .field("CanTrigger", &UniqueSounds::CanTrigger);
}

void UniqueSounds::onCreate() {
    engine::GameObject* manager = world().find(names::SoundManager);
    SoundController = manager ? manager->getComponent<soundController>() : nullptr;
    if (!SoundController)
        engine::log::error("UniqueSounds: no soundController on an object named \"SoundManager\"");
}

void UniqueSounds::onTriggerEnter(engine::Collider2D& other) {
    // A zone already marked destroyed ignores further contacts, so it cannot start the track
    // twice.
    if (gameObject().isDestroyed() || !other.gameObject().compareTag(tags::Player)) return;
    soundController* music = SoundController.get();
    if (!IsExit) {
        // Without a controller the zone is still removed; only the music stays unchanged.
        if (music) {
            music->OSTPlay(SecondOST);
            music->OstController(FirstOST, SecondOST);
        }
        world().destroy(gameObject());
        return;
    }
    if (music) music->OstController(FirstOST, SecondOST);
}

} // namespace game
