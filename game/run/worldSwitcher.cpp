/*
 * Shows the art whose list index equals the shared world number and hides the other entries,
 * checked anew every frame.
 */
#include "game/run/worldSwitcher.h"

#include "engine/scene/GameObject.h"
#include "game/run/backgroundScroller.h"

#include <algorithm>

namespace game {

void worldSwitcher::reflect(engine::TypeBuilder<worldSwitcher>& t) {
    t.field("backgroundsSprite", &worldSwitcher::backgroundsSprite).field("world", &worldSwitcher::world);
}

// An unknown world number leaves the art as it is.
void worldSwitcher::onUpdate() {
    const int current = backgroundScroller::WorldNumber;
    if (current < 0 || current >= worldCount) return;
    // Entries past worldCount are not touched; if the list ends before the current number, every
    // entry is switched off.
    const int count = std::min(static_cast<int>(backgroundsSprite.size()), worldCount);
    for (int i = 0; i < count; ++i)
        if (engine::GameObject* art = backgroundsSprite[i].get()) art->setActive(i == current);
}

} // namespace game
