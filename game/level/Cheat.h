#pragma once
// A development trigger: jumps the run's progress close to its end. Only in development chunks.
#include "engine/reflect/TypeRegistry.h"
#include "engine/scene/Component.h"

namespace game {

class Cheat : public engine::Component {
public:
    static constexpr int chunksSkipped = 8;
    static constexpr int progressAtEnd = 35; // the death menu's meter is full there

    void onTriggerEnter(engine::Collider2D& other) override;

    static void reflect(engine::TypeBuilder<Cheat>& t);
};

} // namespace game
