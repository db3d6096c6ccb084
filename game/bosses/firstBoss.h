#pragma once
// The forest boss's intro: the chicken entering the zone pauses the run for 5 s while the
// camera frames the arena at two points and the boss and its snakes come in; then the camera
// locks on the arena, the boss starts shooting and the zone removes itself.
#include "engine/animation/Animator.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "game/hazards/shooting.h"
#include "game/run/CameraFollow.h"

#include <vector>

namespace game {

class firstBoss : public engine::Component {
public:
    engine::Ref<CameraFollow> cf;
    engine::TransformRef firstPos, secondPos, bossPos;
    std::vector<engine::Ref<engine::Animator>> anim;  // [0] at the entry, [1] from 2.75 s
    std::vector<engine::Ref<engine::Animator>> snake; // [0] from 0.5 s, [1] from 3.25 s
    bool onCinematic = false;
    float timer = 0, animTimer = 0;
    engine::Ref<engine::Animator> boss; // bool "shootPhase"
    engine::Ref<shooting> st;

    static constexpr float cinematicSmooth = 0.075f;
    static constexpr float fightSmooth = 0.125f;
    static constexpr float introSeconds = 5;

    void onStart() override;
    void onTriggerEnter(engine::Collider2D& other) override;
    void onUpdate() override;

    void startCinematic();

    static void reflect(engine::TypeBuilder<firstBoss>& t);

private:
    void enter(const std::vector<engine::Ref<engine::Animator>>& list, std::size_t index) const;
    void startFight();
    void aim(const engine::TransformRef& at) const;
};

} // namespace game
