#pragma once
// Hides and disables the buy button of every skin the player owns, every frame.
#include "engine/reflect/TypeRegistry.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

#include <vector>

namespace game {

class purchaseController : public engine::Component {
public:
    void onUpdate() override;

    static void reflect(engine::TypeBuilder<purchaseController>& t);

private:
    // Entry 0 is skin 1 up to entry 3 for skin 4.
    std::vector<engine::Ref<engine::Image>> buttons;
    std::vector<engine::Ref<engine::Button>> events;

    friend class engine::TypeBuilder<purchaseController>;
};

} // namespace game
