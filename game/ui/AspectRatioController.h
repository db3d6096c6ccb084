#pragma once
// Picks the canvas's reference width for phones or for tablets, once, when it is created.
#include "engine/reflect/TypeRegistry.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Canvas.h"

namespace engine {
class Screen;
}

namespace game {

class AspectRatioController : public engine::Component {
public:
    static constexpr float tabletInches = 6.5f;
    static constexpr float tabletAspect = 2.0f;

    void onCreate() override;

    // The screen's diagonal in inches; 0 when the platform does not know its density (a desktop
    // window), so that such a screen is never taken for a tablet.
    static float DeviceDiagonalSizeInInches(const engine::Screen& screen);
    // Whether the reference width for tablets applies to this screen.
    static bool IsTablet(const engine::Screen& screen);

    static void reflect(engine::TypeBuilder<AspectRatioController>& t);

private:
    static float AspectRatio(const engine::Screen& screen);

    engine::Ref<engine::Canvas> canvasScaler;
    float phoneReferenceWidth = 1080;
    float tabletReferenceWidth = 1500;

    friend class engine::TypeBuilder<AspectRatioController>;
};

} // namespace game
