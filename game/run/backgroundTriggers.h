#pragma once
// A zone inside a background piece: the chicken passing it asks for the next piece, once.
#include "engine/reflect/TypeRegistry.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace game {

class backgroundScroller;

class backgroundTriggers : public engine::Component {
public:
    void onStart() override;
    void onTriggerEnter(engine::Collider2D& other) override;

    static void reflect(engine::TypeBuilder<backgroundTriggers>& t);

private:
    engine::Ref<backgroundScroller> bs;
};

} // namespace game
