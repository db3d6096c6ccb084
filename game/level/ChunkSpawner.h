#pragma once
// The zone that asks for the next chunk: a chunk's "Spawner" marker entering it triggers one
// placement step, and the marker's collider is removed so it fires once.
#include "engine/reflect/TypeRegistry.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace game {

class ChunkManager;

class ChunkSpawner : public engine::Component {
public:
    engine::Ref<ChunkManager> ChunkDeployer; // found at start on "ChickenAndChunkSpawner"

    void onStart() override;
    void onTriggerEnter(engine::Collider2D& other) override;

    static void reflect(engine::TypeBuilder<ChunkSpawner>& t);
};

} // namespace game
