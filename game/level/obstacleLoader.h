#pragma once
// Places the run's first chunk, one of the starters, when a run begins.
#include "engine/assets/AssetRefs.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

#include <vector>

namespace game {

class obstacleLoader : public engine::Component {
public:
    std::vector<engine::TemplateRef> Chunks;    // the starter chunks, at least three
    engine::TransformRef Spawn;                 // where the first chunk goes
    engine::TransformRef Holder;                // its parent
    std::vector<engine::TemplateRef> DevChunks; // development chunks, placed only on request

    static constexpr int starterChoices = 3; // the menu draws the index from [0, 3)

    // Places Chunks[Random]; the run counters stay as they are.
    void firstSpawn(int Random);
    // Stacks DevChunks on the newest chunk (development runs only; players never get them).
    void devSpawn();

    static void reflect(engine::TypeBuilder<obstacleLoader>& t);
};

} // namespace game
