#pragma once
// Skull strikes in alternation: a five-second cycle that starts with pattern 2 (the second and
// fourth layouts), then pattern 1 (the first and third), and so on. Three seconds into each
// cycle two warning markers show for two seconds where the coming pattern strikes. It runs on
// the fixed step from the moment its chunk exists; it has no trigger.
#include "engine/animation/Animator.h"
#include "engine/assets/AssetRefs.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

#include <vector>

namespace game {

class SkullsManager : public engine::Component {
public:
    // The skulls of four layouts; each strikes on the trigger "Enter".
    std::vector<engine::Ref<engine::Animator>> FirstLayout, SecondLayout, ThirdLayout, ForthLayout;
    engine::TemplateRef Warning; // the marker
    // Where markers appear: 0 and 1 announce pattern 1, 2 and 3 pattern 2.
    std::vector<engine::TransformRef> WarningPositions;
    int Stage = 1;          // 0: pattern 1 comes next, otherwise pattern 2
    float Timer = 0;        // seconds since the last strike
    float WarningTimer = 0; // seconds toward the next warning

    static constexpr float warnAfter = 3;
    static constexpr float strikeAfter = 5;
    static constexpr float warningShown = 2;

    void onFixedUpdate() override;

    void SkullPattern(int Layouts);
    void WarningManager(int First, int Second);
    void ResetTimer();

    static void reflect(engine::TypeBuilder<SkullsManager>& t);

private:
    void warnAt(int index);
    static void strike(const std::vector<engine::Ref<engine::Animator>>& layout);
    bool warnedPosition_ = false;
};

} // namespace game
