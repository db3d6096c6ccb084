#pragma once
// A zone in a level chunk that switches the music when the chicken enters it. An entry zone
// starts the new track, fades and removes itself; an exit zone only fades, on every entry.
#include "engine/reflect/TypeRegistry.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace game {

class soundController;

class UniqueSounds : public engine::Component {
public:
    int FirstOST = 0;
    int SecondOST = 1;
    bool IsExit = false;
    bool CanTrigger = true;

    void onCreate() override;
    void onTriggerEnter(engine::Collider2D& other) override;

    static void reflect(engine::TypeBuilder<UniqueSounds>& t);

private:
    engine::Ref<soundController> SoundController;
};

} // namespace game
