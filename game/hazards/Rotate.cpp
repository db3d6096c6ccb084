/*
 * Reads the object's angles once at start, then advances y in its own copy and writes all three
 * back each frame.
 */
#include "game/hazards/Rotate.h"

#include "engine/core/Engine.h"
#include "engine/scene/Transform.h"

namespace game {

void Rotate::reflect(engine::TypeBuilder<Rotate>&) {}

void Rotate::onStart() {
    angle = transform().eulerAngles();
}

void Rotate::onUpdate() {
    angle.y += degreesPerSecond * engine().time().deltaTime();
    transform().setEulerAngles(angle);
}

} // namespace game
