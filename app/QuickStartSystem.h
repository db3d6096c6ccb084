#pragma once
// --quick-start: starts a run as the menu's play button would, once the game scene is up, and
// again after every reload of it (a restart), until the main menu does it.
#include "engine/core/ISystem.h"
#include "engine/scene/Ref.h"

namespace game {
class Game;
}

namespace app {

class QuickStartSystem : public engine::ISystem {
public:
    void beforeUpdate(engine::Engine& engine) override;

private:
    engine::Ref<game::Game> startedFor_; // the game scene's Game the last run was started for
};

} // namespace app
