#pragma once
// What the sequencer and the hazards rely on in every chunk template, checked on a built
// chunk: the root tagged "Chunk", exactly one "ChunkBound" marker above the chunk's sprites
// and colliders (where a boundSpawner puts it, when one does), and exactly one trigger
// BoxCollider2D tagged "Spawner" below the bound.
#include <string>
#include <vector>

namespace engine {
class GameObject;
}

namespace game {

// One line per fault: "file: object path: field: message".
std::vector<std::string> checkChunkContract(engine::GameObject& root, const std::string& file);

} // namespace game
