#pragma once
// --quick-start: starts a run as the menu's play button would, once the game scene is up.
#include "engine/core/ISystem.h"

namespace app {

class QuickStartSystem : public engine::ISystem {
public:
    void beforeUpdate(engine::Engine& engine) override;

private:
    bool done_ = false;
};

} // namespace app
