/*
 * Leads from the splash to the game scene in two ways: FinishSplashAnimation loads it and sets
 * canSkipKey to 1, while SkipSplash loads it only if the key already holds 1. Until then a request
 * to skip does nothing.
 */
#include "game/ui/SplashScreenManager.h"

#include "engine/core/Engine.h"
#include "engine/prefs/Preferences.h"
#include "engine/scene/GameObject.h"

namespace game {

void SplashScreenManager::reflect(engine::TypeBuilder<SplashScreenManager>& t) {
    t.field("SplashScreen", &SplashScreenManager::SplashScreen)
        .method("SkipSplash", &SplashScreenManager::SkipSplash)
        .method("EnableSplashAnimation", &SplashScreenManager::EnableSplashAnimation)
        .method("FinishSplashAnimation", &SplashScreenManager::FinishSplashAnimation);
}

void SplashScreenManager::SkipSplash() {
    if (engine().prefs().getInt(canSkipKey) == 1) engine().scenes().loadScene(gameSceneIndex);
}

void SplashScreenManager::EnableSplashAnimation() {
    if (engine::GameObject* splash = SplashScreen.get()) splash->setActive(true);
}

// The key is written only while it differs from 1, so later launches leave the store untouched.
void SplashScreenManager::FinishSplashAnimation() {
    engine().scenes().loadScene(gameSceneIndex);
    // Written without a flush: the store reaches the disk at its next write.
    if (engine().prefs().getInt(canSkipKey) != 1) engine().prefs().setInt(canSkipKey, 1);
}

} // namespace game
