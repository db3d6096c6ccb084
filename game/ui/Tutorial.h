#pragma once
// The in-run gesture hint of the first runs: a swipe hint, then a tap hint with arrows; it
// removes itself once it has been completed three times (counted in the key "hands").
#include "engine/animation/Animator.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/sequence/Sequence.h"

#include <vector>

namespace game {

class Tutorial : public engine::Component {
public:
    static constexpr const char* handsKey = "hands";
    static constexpr int completions = 3;
    static constexpr float showAfter = 1;
    static constexpr float swipeFrom = 2;
    static constexpr float tapDelay = 0.5f;
    static constexpr float finishDelay = 2.5f;
    static constexpr float removeDelay = 1;

    engine::Ref<engine::SpriteRenderer> tutorialAnim;
    engine::Ref<engine::Animator> tutorialA;
    std::vector<engine::Ref<engine::Animator>> arrow;
    std::vector<engine::ObjectRef> arrows;
    engine::ObjectRef tutorial;
    inline static int onlyOne = 0;

    void onCreate() override;
    void onUpdate() override;

    void Activate();
    void Tapp();

    static void reflect(engine::TypeBuilder<Tutorial>& t);

private:
    engine::Sequence startTapping();
    void triggerArrow(std::size_t i, const char* name);
    void showArrow(std::size_t i);

    float timer = 0;
    int counter = 0;

    friend class engine::TypeBuilder<Tutorial>;
};

} // namespace game
