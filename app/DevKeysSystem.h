#pragma once
// Developer keys of the desktop build (only with --dev): V plays a rewarded video
// through the ads manager, the way a revive or a gift button will.
#include "engine/core/ISystem.h"

namespace app {

class DevKeysSystem : public engine::ISystem {
public:
    void beforeUpdate(engine::Engine& engine) override;
};

} // namespace app
