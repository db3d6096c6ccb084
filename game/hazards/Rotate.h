#pragma once
// Spins its object about the vertical axis, 100 degrees a second: the sprite narrows and turns
// its back as a coin or a firefly would.
#include "engine/core/Vec.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/scene/Component.h"

namespace game {

class Rotate : public engine::Component {
public:
    engine::Vec3 angle; // Euler angles, degrees

    static constexpr float degreesPerSecond = 100;

    void onStart() override;
    void onUpdate() override;

    static void reflect(engine::TypeBuilder<Rotate>& t);
};

} // namespace game
