#pragma once
// Keeps the egg column short: every 16 eggs the oldest 17 are replaced by one column object.
#include "engine/assets/AssetRefs.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

#include <vector>

namespace game {

class eggsDestroy : public engine::Component {
public:
    static constexpr int collapseAt = 16;
    static constexpr int collapsedEggs = 17;

    void onUpdate() override;

    static void reflect(engine::TypeBuilder<eggsDestroy>& t);

private:
    void collapse();

    std::vector<engine::GameObject*> egg;
    engine::TemplateRef newegg;
    engine::TransformRef container;

    friend class engine::TypeBuilder<eggsDestroy>;
};

} // namespace game
