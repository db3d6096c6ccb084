#pragma once
// Tells the player once, on the main menu, that the save file could not be read at start and
// where the game kept it; the OK button closes the notice.
#include "engine/reflect/TypeRegistry.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Text.h"

#include <string>

namespace game {

class SetAsideNotice : public engine::Component {
public:
    engine::ObjectRef panel;
    engine::Ref<engine::Text> label;

    void onStart() override;
    void Close();

    // The words for a save kept at `aside`.
    static std::string textFor(const std::string& aside);

    static void reflect(engine::TypeBuilder<SetAsideNotice>& t);
};

} // namespace game
