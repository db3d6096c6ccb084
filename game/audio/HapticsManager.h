#pragma once
// Where game code asks for haptic feedback. The layer is inert: requests return at once.
#include "engine/reflect/TypeRegistry.h"
#include "engine/scene/Component.h"
#include "game/audio/HapticsEvent.h"

namespace game {

class HapticsManager : public engine::Component {
public:
    static void HapticFeedback(HapticsEvent hapticsEvent);
    void ConfirmFeedback();

    static void reflect(engine::TypeBuilder<HapticsManager>& t);
};

} // namespace game
