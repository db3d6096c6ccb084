#pragma once
// The background: eases toward a drop point that sinks a little with every egg, and places the
// next background piece on top when the chicken passes a piece's trigger. Holds the world number.
#include "engine/assets/AssetRefs.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

#include <optional>
#include <vector>

namespace game {

class backgroundScroller : public engine::Component {
public:
    std::vector<engine::TemplateRef> background;
    engine::TransformRef container;
    float smoothSpd = 0.125f;
    engine::TransformRef point;

    // 0 forest, 1 city, 2 sky; survives scene loads, so the restart sets it back.
    inline static int WorldNumber = 0;

    static constexpr float dropPerEgg = 0.25f;

    void onUpdate() override;
    void dropPoint();
    void onSpawn();

    static void reflect(engine::TypeBuilder<backgroundScroller>& t);

private:
    void removeOldestPiece();
    std::optional<float> topOfPieces();

    std::vector<engine::GameObject*> backgrounds;
};

} // namespace game
