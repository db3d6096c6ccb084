#pragma once
// A released acorn line: falls from its chunk's "AcornSpawn" to "AcornBelow" and back.
#include "engine/reflect/TypeRegistry.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace game {

class platformPatrol;

class AcornHelper : public engine::Component {
public:
    engine::Ref<platformPatrol> PlatformController;

    static constexpr float lineSpeed = 4; // world units per second

    void onStart() override;

    static void reflect(engine::TypeBuilder<AcornHelper>& t);
};

} // namespace game
