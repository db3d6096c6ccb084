#include "game/autoplay/AutoPlayer.h"

#include "engine/core/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "game/Names.h"

namespace game::autoplay {

std::optional<Policy> AutoPlayer::policyNamed(std::string_view name) {
    if (name.empty() || name == "honest") return Policy::Honest;
    if (name == "naive") return Policy::Naive;
    return std::nullopt;
}

const std::vector<ControlAction>& AutoPlayer::step(engine::Engine& engine) {
    actions_.clear();
    if (frames_++ % framesPerDecision == 0) {
        reader_.read(engine, model_);
        patternReader_.read(engine, model_, patterns_);
        planner_.seePatterns(patterns_);
        forestBossReader_.read(engine, model_, forestBoss_);
        planner_.seeForestBoss(forestBoss_);
        decision_ = planner_.decide(model_);
    }
    // The hands follow the chicken every frame; the choice is refreshed a few times a second.
    const engine::GameObject* chicken = engine.world().findWithTag(tags::Player);
    const float x = chicken ? chicken->transform().position().x : 0.0f;
    const engine::Vec2 screen{static_cast<float>(engine.screen().width()),
                              static_cast<float>(engine.screen().height())};
    const float dt = engine.time().unscaledDeltaTime();
    driver_.drive(decision_, x, model_.rootSpeed, dt > 0 ? dt : 1.0f / 120.0f, screen, actions_);
    // A tap is made once; the next decision says whether the menu is still there.
    decision_.press.reset();
    return actions_;
}

} // namespace game::autoplay
