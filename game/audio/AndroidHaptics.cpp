/*
 * Translates haptic events to Android constant names through a plain switch, while both request
 * functions ignore their event and return false.
 */
#include "game/audio/AndroidHaptics.h"

namespace game {

void AndroidHaptics::reflect(engine::TypeBuilder<AndroidHaptics>&) {}

bool AndroidHaptics::HapticFeedback(HapticsEvent) {
    return false;
}

std::string_view AndroidHaptics::HapticFeedbackManager::EventToConstantName(HapticsEvent hapticsEvent) {
    // There is no default label, so compilers that warn about unhandled enumerators can point out
    // a new event.
    switch (hapticsEvent) {
    case HapticsEvent::Hover:
        return "GESTURE_START";
    case HapticsEvent::Unhover:
        return "GESTURE_END";
    case HapticsEvent::PressDown:
        return "VIRTUAL_KEY";
    case HapticsEvent::Release:
        return "VIRTUAL_KEY_RELEASE";
    case HapticsEvent::Confirm:
        return "CONFIRM";
    }
    return "";
}

bool AndroidHaptics::HapticFeedbackManager::Execute(HapticsEvent) {
    return false;
}

} // namespace game
