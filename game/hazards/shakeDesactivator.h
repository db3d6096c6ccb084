#pragma once
// A zone that switches the camera shake of a set of hazards on, or off when it is an exit.
// Anything entering it counts, not only the chicken.
#include "engine/reflect/TypeRegistry.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

#include <vector>

namespace game {

class hazardShaker;

class shakeDesactivator : public engine::Component {
public:
    std::vector<engine::Ref<hazardShaker>> hs;
    bool isExit = false;

    void onTriggerEnter(engine::Collider2D& other) override;

    static void reflect(engine::TypeBuilder<shakeDesactivator>& t);
};

} // namespace game
