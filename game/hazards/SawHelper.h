#pragma once
// A released saw: takes its speed from the difficulty band once, when it starts, and shuttles
// between its chunk's "FirstSawPosition" and "SecondSawPosition".
#include "engine/physics/BoxCollider2D.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "game/hazards/IFalling.h"

#include <array>
#include <vector>

namespace game {

class platformPatrol;

class SawHelper : public engine::Component, public IFalling {
public:
    engine::Ref<platformPatrol> PlatformController;
    std::vector<engine::Ref<engine::BoxCollider2D>> Hitbox;
    float Speed = 2; // world units per second

    // Speeds of bands 1 to 5 and of maximum speed.
    static constexpr std::array<float, 6> bandSpeeds = {3.25f, 3.5f, 3.75f, 4.0f, 4.25f, 4.5f};

    void onStart() override;
    void DifficultyCheck();
    void Disable() override;
    // A saw finds its own waypoints; nothing to take here.
    void GetPositions(engine::GameObject* FirstPos, engine::GameObject* SecondPos) override;

    static void reflect(engine::TypeBuilder<SawHelper>& t);
};

} // namespace game
