#pragma once
// A firefly of the forest: drifts in from its right, settles after ten seconds, and every twenty
// seconds sends out a new one from the "fireSecure" point, while the population stays at four.
// They live under "GameStates", outside the chunks, and all vanish once the world leaves the
// forest.
#include "engine/assets/AssetRefs.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

#include <vector>

namespace engine {
class GameObject;
}

namespace game {

class fireFlies : public engine::Component {
public:
    engine::Ref<engine::Rigidbody2D> rb;        // its own
    float speed = 0;                            // launch force against the right axis, newtons over one step
    engine::TemplateRef fab;                    // the firefly to send out
    float timer = 0;                            // seconds of game time since the last one
    engine::TransformRef container;             // parent of new fireflies (they move on under "GameStates")
    engine::TransformRef holder;                // where new fireflies appear; else the "fireSecure" object
    std::vector<engine::GameObject*> fireflies; // objects tagged "FireHolder", this frame
    engine::TransformRef fireHolder;            // the object "GameStates"

    static constexpr float settleAfter = 10;
    static constexpr float sendEvery = 20;
    static constexpr std::size_t crowd = 5; // at this many the oldest goes

    void onStart() override;
    void onUpdate() override;

    static void reflect(engine::TypeBuilder<fireFlies>& t);

private:
    void sendOut();
    bool warnedHolder_ = false;
};

} // namespace game
