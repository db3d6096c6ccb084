#pragma once
// A plain score and egg read-out for the climb, until the game's own score display takes over;
// a second line tells the player when progress cannot be saved.
#include "engine/reflect/TypeRegistry.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Text.h"

namespace game {

class RunHud : public engine::Component {
public:
    engine::Ref<engine::Text> label;

    void onUpdate() override;

    static void reflect(engine::TypeBuilder<RunHud>& t);
};

} // namespace game
