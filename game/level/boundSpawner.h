#pragma once
// Places a chunk's bound marker a fixed distance above the top edge of its own sprite, once,
// when it starts; the sequencer places the next chunk at that marker's height.
#include "engine/reflect/TypeRegistry.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace game {

class boundSpawner : public engine::Component {
public:
    engine::TransformRef bounds; // the marker to place

    static constexpr float aboveSprite = 4; // world units between the sprite's top and the marker

    void onStart() override;

    static void reflect(engine::TypeBuilder<boundSpawner>& t);

private:
    engine::Ref<engine::SpriteRenderer> hazard; // own sprite, found at start
};

} // namespace game
