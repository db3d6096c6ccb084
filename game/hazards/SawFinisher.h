#pragma once
// The end of a saw section: the chicken passing it disarms every moving hazard tagged
// "SawPattern" (they keep moving, harmless) and the warning leaves. Acts on every entry.
// A chunk template cannot name a scene display, so an empty LeaveAnim means the scene's
// warning that the chunk's saw section shows ("WarningsBelow" for saws from below, else
// "Warnings").
#include "engine/animation/Animator.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

#include <vector>

namespace game {

class SawFinisher : public engine::Component {
public:
    engine::Ref<engine::Animator> LeaveAnim;

    void onStart() override;
    void onTriggerEnter(engine::Collider2D& other) override;

    static void reflect(engine::TypeBuilder<SawFinisher>& t);

private:
    std::vector<engine::GameObject*> patterns;
};

} // namespace game
