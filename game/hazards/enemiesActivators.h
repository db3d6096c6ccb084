#pragma once
// A zone that lets a set of shooters fire a second after the chicken enters it, or stops them at
// once when it is an exit. Only the chicken counts.
#include "engine/reflect/TypeRegistry.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

#include <vector>

namespace game {

class shooting;

class enemiesActivators : public engine::Component {
public:
    std::vector<engine::Ref<shooting>> st;
    bool isExit = false;

    static constexpr float activationDelay = 1; // seconds of game time

    void onTriggerEnter(engine::Collider2D& other) override;

    void ActivateEntitys();
    void DeactivateEntitys();

    static void reflect(engine::TypeBuilder<enemiesActivators>& t);

private:
    void allow(bool on);
};

} // namespace game
