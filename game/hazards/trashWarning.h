#pragma once
// The start of a trash drop: the chicken entering the zone (once) shows the "Warnings" display,
// and a random trash pattern appears 22 units above the zone two and a half seconds later. The
// drop then repeats through `trashSpawning`.
#include "engine/animation/Animator.h"
#include "engine/assets/AssetRefs.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

#include <vector>

namespace game {

class trashWarning : public engine::Component {
public:
    engine::Ref<engine::Animator> anim;            // of the scene object "Warnings", found at start
    std::vector<engine::TemplateRef> trashPattern; // at least three patterns, tagged "TrashPatterns"
    bool canTrigger = true;

    static constexpr float firstWarning = 2.5f; // seconds from the warning to the pattern
    static constexpr float dropHeight = 22;     // world units above the zone
    static constexpr int patternChoices = 3;    // drawn from the first three templates

    void onStart() override;
    void onTriggerEnter(engine::Collider2D& other) override;

    void canWarning(float time);
    void cantWarning();
    void spawnTrash(int random);

    static void reflect(engine::TypeBuilder<trashWarning>& t);
};

} // namespace game
