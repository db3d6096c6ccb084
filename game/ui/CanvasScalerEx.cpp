/*
 * Compares the screen with the canvas's reference resolution at creation and sets the canvas to
 * match either width or height. The decision is in a static function without side effects;
 * onCreate supplies the sizes and applies the answer.
 */
#include "game/ui/CanvasScalerEx.h"

#include "engine/core/Engine.h"
#include "engine/log/Log.h"
#include "engine/render/Screen.h"
#include "engine/scene/GameObject.h"

namespace game {

std::optional<float> CanvasScalerEx::matchFor(engine::Vec2 screen, engine::Vec2 reference) {
    // Written as a negated test so that NaN is refused too, along with zero and negative sizes.
    if (!(reference.x > 0) || !(reference.y > 0)) return std::nullopt;
    // With a 1080 x 1920 reference, a 1080 x 2400 screen gives 1 < 1.25, so 0; a 1536 x 2048
    // screen gives 1.42 against 1.07, so 1.
    return screen.x / reference.x < screen.y / reference.y ? 0.0f : 1.0f;
}

void CanvasScalerEx::onCreate() {
    _canvasScaler = gameObject().getComponent<engine::Canvas>();
    engine::Canvas* canvas = _canvasScaler.get();
    if (!canvas) {
        engine::log::error("CanvasScalerEx: \"{0}\" has no canvas", gameObject().name());
        return;
    }
    _mReferenceResolution = canvas->referenceResolution();
    const engine::Screen& s = engine().screen();
    // A reference without area would divide by zero; the canvas keeps its match.
    if (const auto match = matchFor({float(s.width()), float(s.height())}, _mReferenceResolution))
        canvas->setMatchWidthOrHeight(*match);
    else
        engine::log::error("CanvasScalerEx: \"{0}\" has a reference resolution without area",
                           gameObject().name());
}

} // namespace game
