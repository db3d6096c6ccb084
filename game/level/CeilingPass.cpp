/*
 * Switches the run to another world when the player enters the trigger. The animators are looked
 * up once at start; the entry then writes the static world number and clears two static flags of
 * Game, fires the flash and the title of the new world, and destroys this object.
 */
#include "game/level/CeilingPass.h"

#include "engine/log/Log.h"
#include "engine/physics/Collider2D.h"
#include "engine/scene/World.h"
#include "game/level/ChunkLookup.h"
#include "game/run/Game.h"
#include "game/run/backgroundScroller.h"

namespace game {

namespace {
constexpr const char* kTitleNames[CeilingPass::worldCount] = {"1st World Title", "2nd World Title",
                                                              "3rd World Title"};
}

void CeilingPass::reflect(engine::TypeBuilder<CeilingPass>& t) {
    t.field("WorldToChange", &CeilingPass::WorldToChange);
}

void CeilingPass::onStart() {
    anim = animatorNamed(world(), "Blink", "CeilingPass");
    // Sized before the lookups so that the index stays the world number even when a title is
    // missing; setTrigger skips an empty slot.
    Titles.assign(worldCount, {});
    for (int i = 0; i < worldCount; ++i)
        Titles[static_cast<std::size_t>(i)] = animatorNamed(world(), kTitleNames[i], "CeilingPass");
}

void CeilingPass::onTriggerEnter(engine::Collider2D& other) {
    // An object marked destroyed can still be around for the rest of the frame, so this keeps a
    // second contact from changing the world again.
    if (gameObject().isDestroyed() || !other.gameObject().compareTag("Player")) return;
    WorldChanger(WorldToChange);
    world().destroy(gameObject());
}

// A world number outside the three worlds would show no background and has no title: the
// gate then changes nothing.
void CeilingPass::WorldChanger(int World) {
    if (World < 0 || World >= worldCount) {
        engine::log::error("CeilingPass: world {0} does not exist (0 to 2); the world stays {1}", World,
                           backgroundScroller::WorldNumber);
        return;
    }
    backgroundScroller::WorldNumber = World;
    Game::onCinematic = false;
    Game::isLocked = false;
    setTrigger(anim, "Transition");
    // Titles is empty until onStart has run, so the size is checked before indexing.
    if (static_cast<std::size_t>(World) < Titles.size())
        setTrigger(Titles[static_cast<std::size_t>(World)], "Enter");
}

void CeilingPass::setTrigger(const engine::Ref<engine::Animator>& animator, const char* trigger) {
    if (engine::Animator* a = animator.get()) a->setTrigger(trigger);
}

} // namespace game
