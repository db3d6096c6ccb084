#pragma once
// The end of a section that locks the camera: the chicken arriving releases the lock and
// removes the section's listed objects. Acts on every entry.
#include "engine/reflect/TypeRegistry.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

#include <vector>

namespace game {

class finishChunk : public engine::Component {
public:
    std::vector<engine::ObjectRef> toDestroy;

    void onTriggerEnter(engine::Collider2D& other) override;

    static void reflect(engine::TypeBuilder<finishChunk>& t);
};

} // namespace game
