#pragma once
// Puts the chicken of the remembered skin into the scene when it starts (once), removes surplus
// chickens (the shop makes one per browse), and when a run starts either remembers the chosen
// skin or, when it is not owned, swaps in the default chicken.
#include "engine/assets/AssetRefs.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

#include <vector>

namespace game {

class chickenSpawn : public engine::Component {
public:
    std::vector<engine::TemplateRef> allChickens;
    engine::TemplateRef chicken;
    engine::TemplateRef pepper;
    engine::TemplateRef shield;
    engine::TemplateRef cap;
    engine::TransformRef root;

    void onCreate() override;
    void onUpdate() override;

    static void reflect(engine::TypeBuilder<chickenSpawn>& t);

private:
    engine::GameObject* spawn(const engine::TemplateRef& which, engine::Transform* parent);
    void settleSkin();

    std::vector<engine::GameObject*> chickens;
};

} // namespace game
