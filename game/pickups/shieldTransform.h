#pragma once
// The power-ups drawn around the chicken: the bubble while a shield is held, the aura and the
// sphere while a potion is held.
#include "engine/reflect/TypeRegistry.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace game {

class shieldTransform : public engine::Component {
public:
    void onCreate() override;
    void onUpdate() override;

    static void reflect(engine::TypeBuilder<shieldTransform>& t);

private:
    void showPotion(bool shown);

    engine::TransformRef chicken;
    engine::Ref<engine::SpriteRenderer> color;  // the shield bubble
    engine::Ref<engine::SpriteRenderer> shield; // the potion aura; its object is switched too
    engine::Ref<engine::SpriteRenderer> sphere; // the potion sphere

    friend class engine::TypeBuilder<shieldTransform>;
};

} // namespace game
