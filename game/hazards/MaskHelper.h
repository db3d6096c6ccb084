#pragma once
// A released mask: its spawner hands it its two points right after creating it; it takes its
// speed from the difficulty band once, when it starts, and shuttles between the points.
#include "engine/physics/BoxCollider2D.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "game/hazards/IFalling.h"

#include <array>
#include <vector>

namespace game {

class platformPatrol;

class MaskHelper : public engine::Component, public IFalling {
public:
    engine::Ref<platformPatrol> PlatformController;
    std::vector<engine::Ref<engine::BoxCollider2D>> Hitbox;
    float Speed = 2; // world units per second

    static constexpr std::array<float, 6> bandSpeeds = {1.25f, 1.5f, 1.75f, 2.0f, 2.25f, 2.5f};

    void onStart() override;
    void DifficultyCheck();
    void Disable() override;
    void GetPositions(engine::GameObject* FirstPos, engine::GameObject* SecondPos) override;

    static void reflect(engine::TypeBuilder<MaskHelper>& t);
};

} // namespace game
