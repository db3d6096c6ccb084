#pragma once
// Shifts its object vertically and snaps the height to a grid, once, when it starts.
#include "engine/reflect/TypeRegistry.h"
#include "engine/scene/Component.h"

namespace game {

class chunkResizer : public engine::Component {
public:
    float size = 0;          // grid step of the height, world units; 0 leaves the height unsnapped
    float distance = 0;      // vertical shift applied first, world units
    bool isNegative = false; // shift downward instead of upward

    void onStart() override;

    // The height after the shift and the snap (ties go to the even grid step).
    static float resizedHeight(float y, float size, float distance, bool isNegative);

    static void reflect(engine::TypeBuilder<chunkResizer>& t);
};

} // namespace game
