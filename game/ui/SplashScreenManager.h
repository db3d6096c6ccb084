#pragma once
// The splash screen: its animation shows the splash and, at its end, loads the game scene.
// From the second launch on a tap skips it.
#include "engine/reflect/TypeRegistry.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace game {

class SplashScreenManager : public engine::Component {
public:
    static constexpr const char* canSkipKey = "CanSkipSplash";
    static constexpr int gameSceneIndex = 1;

    void SkipSplash();
    void EnableSplashAnimation();
    void FinishSplashAnimation();

    static void reflect(engine::TypeBuilder<SplashScreenManager>& t);

private:
    engine::ObjectRef SplashScreen;

    friend class engine::TypeBuilder<SplashScreenManager>;
};

} // namespace game
