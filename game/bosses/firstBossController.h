#pragma once
// The forest boss's shooting rhythm: after every `shotsPerRound` volleys the boss rests for
// `pauseSeconds`, the first rest behind blocker 0, the next behind blocker 1, and so on.
#include "engine/animation/Animator.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "game/hazards/shooting.h"

#include <vector>

namespace game {

class firstBossController : public engine::Component {
public:
    // Volleys asked for since the boss last paused; `shooting::threeShot` adds 1 per call.
    inline static int shootCounter = 0;

    engine::Ref<shooting> st;                           // the boss's shooter
    std::vector<engine::Ref<engine::Animator>> blocker; // bool "isLocked" during pause A / B
    engine::Ref<engine::Animator> boss;                 // bool "shootPhase"
    float timer = 0;                                    // seconds into the current pause
    bool secondPhase = false;                           // the next pause uses blocker 1

    static constexpr int shotsPerRound = 8;
    static constexpr float pauseSeconds = 5;

    void onStart() override;
    void onUpdate() override;

    static void reflect(engine::TypeBuilder<firstBossController>& t);

private:
    // One frame of a pause behind that blocker; true when the pause ended in it.
    bool pause(std::size_t which);
    void setBlocker(std::size_t which, bool locked);
    void setShooting(bool on);
};

} // namespace game
