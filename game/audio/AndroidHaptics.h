#pragma once
// The Android side of haptic feedback: maps events to the names of Android's haptic feedback
// constants. Nothing creates the manager, so no request reaches the vibration service.
#include "engine/reflect/TypeRegistry.h"
#include "engine/scene/Component.h"
#include "game/audio/HapticsEvent.h"

#include <string_view>

namespace game {

class AndroidHaptics : public engine::Component {
public:
    class HapticFeedbackManager {
    public:
        // "" for a value outside the enumeration.
        static std::string_view EventToConstantName(HapticsEvent hapticsEvent);
        bool Execute(HapticsEvent hapticsEvent);
    };

    inline static HapticFeedbackManager* mHapticFeedbackManager = nullptr;

    static bool HapticFeedback(HapticsEvent event);

    static void reflect(engine::TypeBuilder<AndroidHaptics>& t);
};

} // namespace game
