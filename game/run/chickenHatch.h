#pragma once
// The hatch button: a press starts a hatch if enough time has passed since the last one, and a
// held button keeps re-triggering the hatch once the current animation has run far enough.
// Its timers count the fixed physics step once per rendered frame.
#include "engine/animation/Animator.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace game {

class Jump;

class chickenHatch : public engine::Component {
public:
    bool test = false;

    static constexpr float holdBeforeRepeat = 0.8f;
    static constexpr float fastTapInterval = 0.325f;
    static constexpr float fastRepeatPoint = 0.55f;

    void onPointerDown(const engine::PointerEvent& event) override;
    void onPointerUp(const engine::PointerEvent& event) override;
    void onUpdate() override;

    void tapHatch();
    void normalHatch();
    void fastHatch();

    static void reflect(engine::TypeBuilder<chickenHatch>& t);

private:
    bool canHatch() const;
    void findChicken();
    void repeatWhileHeld();
    // Sets `trigger` when the chicken's current state has run past `point` (normalized time).
    void retrigger(float point, const char* trigger);

    engine::Ref<engine::Animator> anim;
    engine::Ref<Jump> jp;
    bool isDown = false;
    float timer = 0;
    float canAuto = 0;
};

} // namespace game
