#pragma once
// A fired object: pushed once by physics when it starts, gone after three seconds. An ordinary
// projectile breaks on its first trigger contact with anything (an arrow leaves two shards); a
// spit flies through everything but a spit barrier ("SpitDestroyer").
#include "engine/assets/AssetRefs.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

#include <vector>

namespace game {

class projectile : public engine::Component {
public:
    engine::Ref<engine::Rigidbody2D> rb; // its own, found at start
    float speed = 0;                     // launch force, newtons over one physics step
    bool right = true;                   // push along the right axis (else against it)
    bool down = false;                   // add a push against the up axis
    bool isSpite = false;                // a spit: only a spit barrier stops it
    bool arrow = false;                  // leaves two shards when it breaks
    std::vector<engine::TemplateRef> shards;
    std::vector<engine::TransformRef> where; // where the shards appear, one point each
    float timer = 0;                         // age, seconds of game time
    engine::TemplateRef vfx;                 // burst effect; may be empty

    static constexpr float lifetime = 3;

    void onStart() override;
    void onUpdate() override;
    void onTriggerEnter(engine::Collider2D& other) override;

    static void reflect(engine::TypeBuilder<projectile>& t);

private:
    void burst();
    void breakApart();
};

} // namespace game
