#pragma once
// Runs the SDK's queued callbacks on the main thread once per frame, before the frame
// hooks, so that the channel, the ads manager and their callers see them in that frame.
#include "engine/core/ISystem.h"

namespace PkTools {

class PellamSdkPump : public engine::ISystem {
public:
    void beforeUpdate(engine::Engine& engine) override;
};

} // namespace PkTools
