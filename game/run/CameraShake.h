#pragma once
// A short horizontal shake of the camera. The caller starts the returned sequence on its own
// component: startSequence(shake->Shake(0.15f, 0.2f)).
#include "engine/reflect/TypeRegistry.h"
#include "engine/scene/Component.h"
#include "engine/sequence/Sequence.h"

namespace game {

class CameraShake : public engine::Component {
public:
    // Replaces the local x by a random value within ±magnitude each frame for `duration` seconds
    // of game time, holding y and z, then puts the camera back where the shake found it.
    engine::Sequence Shake(float duration, float magnitude);

    static void reflect(engine::TypeBuilder<CameraShake>& t);
};

} // namespace game
