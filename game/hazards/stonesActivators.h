#pragma once
// A zone that starts a set of moving stones, or stops them where they are when it is an exit.
// Anything entering it counts, not only the chicken.
#include "engine/reflect/TypeRegistry.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

#include <vector>

namespace game {

class platformPatrol;

class stonesActivators : public engine::Component {
public:
    std::vector<engine::Ref<platformPatrol>> ms;
    bool isExit = false;

    void onTriggerEnter(engine::Collider2D& other) override;

    static void reflect(engine::TypeBuilder<stonesActivators>& t);
};

} // namespace game
