#pragma once
// On a background piece: shows the forest, city or sky art of the current world.
#include "engine/reflect/TypeRegistry.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

#include <vector>

namespace game {

class worldSwitcher : public engine::Component {
public:
    std::vector<engine::ObjectRef> backgroundsSprite;
    int world = 0;

    static constexpr int worldCount = 3;

    void onUpdate() override;

    static void reflect(engine::TypeBuilder<worldSwitcher>& t);
};

} // namespace game
