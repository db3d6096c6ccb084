#include "app/QuickStartSystem.h"

#include "game/GameSetup.h"

namespace app {

void QuickStartSystem::beforeUpdate(engine::Engine& engine) {
    if (!done_) done_ = game::quickStart(engine);
}

} // namespace app
