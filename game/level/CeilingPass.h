#pragma once
// The gate between two worlds: the chicken passing it switches the background to the world it
// opens, releases the camera, flashes the screen and plays that world's title. Fires once.
#include "engine/animation/Animator.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

#include <vector>

namespace game {

class CeilingPass : public engine::Component {
public:
    int WorldToChange = 0; // the world this gate opens: 0 forest, 1 city, 2 sky

    static constexpr int worldCount = 3;

    void onStart() override;
    void onTriggerEnter(engine::Collider2D& other) override;

    void WorldChanger(int World);

    static void reflect(engine::TypeBuilder<CeilingPass>& t);

private:
    static void setTrigger(const engine::Ref<engine::Animator>& animator, const char* trigger);

    engine::Ref<engine::Animator> anim;                // the flash, "Blink"
    std::vector<engine::Ref<engine::Animator>> Titles; // index = world number
};

} // namespace game
