#pragma once
#include "engine/physics/BoxCollider2D.h"
#include "engine/scene/Ref.h"

#include <vector>

namespace game {

// Switches off every hit collider still there.
inline void switchOffHitboxes(const std::vector<engine::Ref<engine::BoxCollider2D>>& hitboxes) {
    for (const engine::Ref<engine::BoxCollider2D>& box : hitboxes)
        if (engine::BoxCollider2D* collider = box.get()) collider->setEnabled(false);
}

} // namespace game
