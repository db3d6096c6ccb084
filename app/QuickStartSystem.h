#pragma once
// --quick-start: starts a run as the menu's play button would, once the game scene is up, and
// again each time the game scene is loaded anew (a restart).
#include "engine/core/ISystem.h"
#include "game/GameSetup.h"

namespace app {

class QuickStartSystem : public engine::ISystem {
public:
    explicit QuickStartSystem(bool devChunks = false, bool throughMenu = true)
        : starter_(devChunks, throughMenu) {}
    void beforeUpdate(engine::Engine& engine) override { starter_.poll(engine); }

private:
    game::QuickStarter starter_;
};

} // namespace app
