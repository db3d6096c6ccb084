#include "game/audio/HapticsManager.h"

namespace game {

void HapticsManager::reflect(engine::TypeBuilder<HapticsManager>& t) {
    t.method("ConfirmFeedback", &HapticsManager::ConfirmFeedback);
}

// The death path calls this once per death and relies on it returning promptly.
void HapticsManager::HapticFeedback(HapticsEvent) {}

void HapticsManager::ConfirmFeedback() {}

} // namespace game
