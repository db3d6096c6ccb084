#pragma once
// A lever of the forest arena: the chicken touching it flips it and sends its spike flying
// at the boss, whatever the boss is doing.
#include "engine/animation/Animator.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace game {

class firstBossLevers : public engine::Component {
public:
    engine::Ref<engine::Animator> anim; // trigger "Activated"
    engine::TransformRef spike;         // what it launches
    engine::TransformRef boss;          // where the spike flies
    float speed = 8;                    // units a second
    bool canShoot = false;              // the spike is flying

    void onTriggerEnter(engine::Collider2D& other) override;
    void onUpdate() override;

    static void reflect(engine::TypeBuilder<firstBossLevers>& t);
};

} // namespace game
