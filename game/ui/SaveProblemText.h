#pragma once
// Tells the player, on its label, when progress cannot be saved; empty while saves go through.
#include "engine/reflect/TypeRegistry.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Text.h"

namespace game {

class SaveProblemText : public engine::Component {
public:
    engine::Ref<engine::Text> label;

    void onUpdate() override;

    static void reflect(engine::TypeBuilder<SaveProblemText>& t);
};

} // namespace game
