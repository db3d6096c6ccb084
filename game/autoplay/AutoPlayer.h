#pragma once
// The autoplay player: reads the scene, decides a few times a second, and moves its hands every
// frame. What it does comes out as input actions for the platform to deliver.
#include "game/autoplay/ForestBossReader.h"
#include "game/autoplay/InputDriver.h"
#include "game/autoplay/PatternReader.h"
#include "game/autoplay/Planner.h"
#include "game/autoplay/SceneReader.h"

#include <optional>
#include <string_view>
#include <vector>

namespace engine {
class Engine;
}

namespace game::autoplay {

class AutoPlayer {
public:
    explicit AutoPlayer(Policy policy) : planner_(policy) {}

    // "honest" (or empty) and "naive"; none for anything else.
    static std::optional<Policy> policyNamed(std::string_view name);

    // This frame's actions, before the engine runs the frame.
    const std::vector<ControlAction>& step(engine::Engine& engine);

    static constexpr int framesPerDecision = 6; // 20 decisions a second at 120 frames a second

private:
    SceneReader reader_;
    PatternReader patternReader_;
    PatternModel patterns_;
    ForestBossReader forestBossReader_;
    ForestBossView forestBoss_;
    Planner planner_;
    InputDriver driver_;
    ObstacleModel model_;
    Decision decision_;
    std::vector<ControlAction> actions_;
    long frames_ = 0;
};

} // namespace game::autoplay
