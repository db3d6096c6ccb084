#pragma once
// Makes a sound object outlive whatever spawned it: it moves itself under "SoundManager" when
// created, and removes itself once its clip has played, when asked to.
#include "engine/reflect/TypeRegistry.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace game {

class soundAllocate : public engine::Component {
public:
    void onCreate() override;
    // Does not start the sound: callers play it first, then call this.
    void destroySound();

    static void reflect(engine::TypeBuilder<soundAllocate>& t);

private:
    engine::TransformRef holder;
};

} // namespace game
