#include "game/run/CameraShake.h"

#include "engine/core/Engine.h"
#include "engine/scene/Ref.h"
#include "engine/scene/World.h"

namespace game {

void CameraShake::reflect(engine::TypeBuilder<CameraShake>&) {}

// The sequence belongs to the caller and may outlive this component: after the first step it
// only touches the camera through a weak reference.
engine::Sequence CameraShake::Shake(float duration, float magnitude) {
    engine::Engine& e = engine();
    const engine::TransformRef camera(&transform());
    const engine::Vec3 start = camera->localPosition();
    float elapsed = 0;
    while (elapsed < duration) {
        engine::Transform* t = camera.get();
        if (!t) co_return;
        t->setLocalPosition({e.random().range(-1.0f, 1.0f) * magnitude, start.y, start.z});
        elapsed += e.time().deltaTime();
        co_await engine::nextFrame();
    }
    if (engine::Transform* t = camera.get()) t->setLocalPosition(start);
}

} // namespace game
