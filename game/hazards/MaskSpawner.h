#pragma once
// A mask section: armed until the chicken enters its zone, then it shows the left warning and
// releases a wave, one mask per spawn point, every SpawnTimer seconds. Each point's first
// child is the end point of its mask.
#include "engine/animation/Animator.h"
#include "engine/assets/AssetRefs.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

#include <array>
#include <vector>

namespace game {

class MaskSpawner : public engine::Component {
public:
    std::vector<engine::ObjectRef> SpawnPoint;
    engine::TemplateRef Saws;                  // the mask template
    engine::Ref<engine::Animator> WarningAnim; // found at start
    bool CanTrigger = true;
    bool CanSpawn = false;
    float Timer = 0;         // seconds toward the next wave; 1.5 from the start
    float SpawnTimer = 2.5f; // current wave interval, seconds

    static constexpr float startTimer = 1.5f;
    static constexpr std::array<float, 6> bandIntervals = {3.55f, 3.45f, 3.35f, 3.25f, 3.15f, 3.05f};

    void onStart() override;
    void onTriggerEnter(engine::Collider2D& other) override;
    void onUpdate() override;

    void Warning();
    void DifficultyCheck();
    void SpawnSaw(engine::GameObject* SpawnPoint, engine::GameObject* DespawnPoint);

    static void reflect(engine::TypeBuilder<MaskSpawner>& t);

private:
    void releaseWave();
};

} // namespace game
