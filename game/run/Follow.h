#pragma once
// Steers the chicken with the first finger's horizontal drag, and pushes it back inside the
// playfield when a drag carried it past an edge. Never changes the height.
#include "engine/input/Input.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/scene/Component.h"

namespace game {

class Follow : public engine::Component {
public:
    static constexpr float edge = 2.5f;
    static constexpr float bounceDetection = 2.499f;
    static constexpr float bounceTarget = 2.25f;
    static constexpr float bounceStep = 0.05f;

    void onLateUpdate() override;
    void onFixedUpdate() override;

    static void reflect(engine::TypeBuilder<Follow>& t);

private:
    void steer(float x);
    // Moves toward x = target by at most one bounce step; true once it got there.
    bool bounceToward(float target);

    engine::Touch touch;
    bool Bouncing = false;
    bool BouncingLeft = false;
};

} // namespace game
