#pragma once
// A placeholder the rat's arena may carry: it reacts to nothing.
#include "engine/reflect/TypeRegistry.h"
#include "engine/scene/Component.h"

namespace game {

class RatWorker : public engine::Component {
public:
    void onCreate() override {}
    void onTriggerEnter(engine::Collider2D& other) override;

    static void reflect(engine::TypeBuilder<RatWorker>& t);
};

} // namespace game
