#pragma once
// A petal flung upward that, after a second, turns and homes on the spot where the chicken was
// when the petal appeared (not where it is now), and bursts two and a half seconds after it
// appeared, with its pop a quarter second before.
#include "engine/assets/AssetRefs.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Vec.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace game {

class petalShoot : public engine::Component {
public:
    engine::ObjectRef chicken;            // the object tagged "Player", found at start
    engine::Vec2 lastPosition;            // where the chicken was at start
    engine::Ref<engine::Rigidbody2D> rb;  // pushed once, kinematic while homing
    float speed = 0;                      // launch force along the up axis, newtons over one step
    float timer = 0;                      // age, seconds of game time
    engine::Ref<engine::AudioSource> sfx; // the pop; may be empty
    engine::TemplateRef vfx;              // the burst

    static constexpr float homingAfter = 1;
    static constexpr float homingSpeed = 5; // world units per second
    static constexpr float popAfter = 2.25f;
    static constexpr float burstAfter = 2.5f;

    void onStart() override;
    void onUpdate() override;

    static void reflect(engine::TypeBuilder<petalShoot>& t);

private:
    void home(float dt);
    void pop();
    bool popped_ = false;
};

} // namespace game
