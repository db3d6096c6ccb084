#pragma once
// The steering sensitivity: four levels and their indicators (the chosen one fully opaque).
#include "engine/reflect/TypeRegistry.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Image.h"

#include <array>
#include <vector>

namespace game {

class rootMenu : public engine::Component {
public:
    // The sensitivity each indicator entry stands for (world units per dragged pixel).
    static constexpr std::array<float, 4> entrySpeeds{0.015f, 0.01f, 0.02f, 0.005f};

    std::vector<engine::Ref<engine::Image>> uiControl;

    void onUpdate() override;

    void veryLowSpeed();
    void lowSpeed();
    void mediumSpeed();
    void highSpeed();

    static void reflect(engine::TypeBuilder<rootMenu>& t);
};

} // namespace game
