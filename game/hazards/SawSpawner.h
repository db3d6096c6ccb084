#pragma once
// A saw section: armed until the chicken enters its zone, then it shows the warning and
// releases one saw every SpawnTimer seconds for as long as it exists. The interval follows the
// difficulty band every frame.
#include "engine/animation/Animator.h"
#include "engine/assets/AssetRefs.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

#include <vector>

namespace game {

class SawSpawner : public engine::Component {
public:
    engine::TransformRef SpawnPoint; // where saws appear; also their parent
    std::vector<engine::TemplateRef> Saws;
    bool SawBelow = false; // warn on the lower display
    int SawQuantity = 5;   // saws are drawn from the first SawQuantity templates
    // Seconds between saws per difficulty band; Six is maximum speed.
    float SpawnTimerOne = 1.5f;
    float SpawnTimerSecond = 1.4f;
    float SpawnTimerThird = 1.3f;
    float SpawnTimerForth = 1.2f;
    float SpawnTimerFive = 1.1f;
    float SpawnTimerSix = 1.0f;
    engine::Ref<engine::Animator> WarningAnim; // found at start
    bool CanTrigger = true;
    bool CanSpawn = false;
    float Timer = 0;         // seconds toward the next saw
    float SpawnTimer = 1.5f; // current interval, seconds

    void onStart() override;
    void onTriggerEnter(engine::Collider2D& other) override;
    void onUpdate() override;

    void Warning();
    void DifficultyCheck();
    void SpawnSaw(int Random);

    static void reflect(engine::TypeBuilder<SawSpawner>& t);
};

} // namespace game
