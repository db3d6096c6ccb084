#pragma once
// The mute button: shows the mute or the unmute icon as the flag says, and toggles the flag.
#include "engine/reflect/TypeRegistry.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace game {

class pauseTimer : public engine::Component {
public:
    engine::ObjectRef mute;
    engine::ObjectRef unmute;

    void onUpdate() override;
    void Mute();

    static void reflect(engine::TypeBuilder<pauseTimer>& t);
};

} // namespace game
