/*
 * Runs two clocks in fixed steps, one for warning markers and one for skull strikes, and
 * alternates between two pairs of layouts. Stage says which pair is next: 0 means positions 0 and
 * 1 with the first and third layouts, anything else positions 2 and 3 with the second and fourth.
 * Nothing here waits for the player; both clocks run from the first fixed update.
 */
#include "game/hazards/SkullsManager.h"

#include "engine/core/Engine.h"
#include "engine/log/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"

namespace game {

void SkullsManager::reflect(engine::TypeBuilder<SkullsManager>& t) {
    t.field("FirstLayout", &SkullsManager::FirstLayout)
        .field("SecondLayout", &SkullsManager::SecondLayout)
        .field("ThirdLayout", &SkullsManager::ThirdLayout)
        .field("ForthLayout", &SkullsManager::ForthLayout)
        .field("Warning", &SkullsManager::Warning)
        .field("WarningPositions", &SkullsManager::WarningPositions)
        .method("ResetTimer", &SkullsManager::ResetTimer);
}

void SkullsManager::onFixedUpdate() {
    const float dt = engine().time().fixedDeltaTime();
    Timer += dt;
    WarningTimer += dt;
    // Tested before the strike, so if both fall due in one step the warning still belongs to the
    // strike about to happen.
    if (WarningTimer >= warnAfter) {
        if (Stage != 0)
            WarningManager(2, 3);
        else
            WarningManager(0, 1);
    }
    if (Timer >= strikeAfter) {
        if (Stage != 0) {
            SkullPattern(2);
            // SkullPattern has just raised Stage from 1 to 2. Cleared before the call, it would
            // come out as 1 and the second pair would strike every time.
            Stage = 0;
        } else {
            SkullPattern(1);
        }
    }
}

void SkullsManager::SkullPattern(int Layouts) {
    if (Layouts == 1) {
        strike(FirstLayout);
        strike(ThirdLayout);
    } else {
        strike(SecondLayout);
        strike(ForthLayout);
    }
    Stage += 1;
    Timer = 0;
}

void SkullsManager::WarningManager(int First, int Second) {
    warnAt(First);
    warnAt(Second);
    WarningTimer -= warnAfter;
    // ResetTimer takes off the time the markers were shown, so a warning cycle lasts warnAfter
    // plus warningShown; to stay in step with the strikes this sum has to match strikeAfter.
    invoke("ResetTimer", warningShown);
}

// Pulls the warning clock back so that the next warning again comes three seconds after the
// next strike.
void SkullsManager::ResetTimer() {
    WarningTimer -= warningShown;
}

// A position the list does not have, or one that is gone, shows no marker.
void SkullsManager::warnAt(int index) {
    const engine::Transform* at = index >= 0 && index < static_cast<int>(WarningPositions.size())
                                      ? WarningPositions[static_cast<std::size_t>(index)].get()
                                      : nullptr;
    if (!at || !Warning) {
        // Reported once per object, as this runs again with every warning.
        if (!warnedPosition_)
            engine::log::error("SkullsManager on \"{0}\": no warning position {1} or no marker",
                               gameObject().name(), index);
        warnedPosition_ = true;
        return;
    }
    if (engine::GameObject* marker = engine().instantiate(Warning, at->position()))
        world().destroy(*marker, warningShown);
}

void SkullsManager::strike(const std::vector<engine::Ref<engine::Animator>>& layout) {
    for (const engine::Ref<engine::Animator>& skull : layout)
        if (engine::Animator* a = skull.get()) a->setTrigger("Enter");
}

} // namespace game
