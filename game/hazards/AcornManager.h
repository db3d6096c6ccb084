#pragma once
// An acorn section: armed until the chicken enters its zone, then acorn lines fall in bursts
// of 15, one every 1.5 s, with a 10 s pause between bursts while the stones open the gap.
#include "engine/animation/Animator.h"
#include "engine/assets/AssetRefs.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

#include <vector>

namespace game {

class AcornManager : public engine::Component {
public:
    engine::Ref<engine::Animator> BlockStones; // the stones that close the gap; "Enter" and "Leave"
    engine::TransformRef SpawnPoint;           // where acorn lines appear
    std::vector<engine::TemplateRef> Acorns;   // at least four line templates
    engine::Ref<engine::Animator> WarningAnim; // found at start
    bool CanTrigger = true;
    bool CanSpawn = false;
    float Timer = 0; // seconds toward the next line
    int Lines = 0;   // lines released since the last pause

    static constexpr float lineInterval = 1.5f;
    static constexpr int linesPerBurst = 15;
    static constexpr float pauseSeconds = 10;
    static constexpr int lineChoices = 4; // lines are drawn from the first four templates

    void onStart() override;
    void onTriggerEnter(engine::Collider2D& other) override;
    void onUpdate() override;

    void Warning();
    void SpawnAcorn(int Random);
    void SpawnerBlock();
    void SpawnBack();

    static void reflect(engine::TypeBuilder<AcornManager>& t);

private:
    static void setTrigger(const engine::Ref<engine::Animator>& animator, const char* trigger);
};

} // namespace game
