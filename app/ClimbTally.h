#pragma once
// How far the session's runs got, for the headless summary: the most chunks placed in one run
// and the highest world reached (0 forest, 1 city, 2 sky). Kept by the engine, so a restart,
// which puts the run's counters back, does not lose them.
#include "engine/core/ISystem.h"

namespace app {

class ClimbTally : public engine::ISystem {
public:
    void frameEnd(engine::Engine&) override;

    int allChunks = 0;
    int world = 0;
};

} // namespace app
