/*
 * Turns the screen's safe area from pixels into anchors, which are fractions of the display, and
 * applies them to the RectTransform on its own object.
 */
#include "game/ui/UIAdaptScreenSafeArea.h"

#include "engine/core/Engine.h"
#include "engine/log/Log.h"
#include "engine/scene/GameObject.h"

#include <algorithm>

namespace game {

UIAdaptScreenSafeArea::Anchors UIAdaptScreenSafeArea::anchorsFor(const engine::Rect& safe, float w, float h) {
    // A safe area reported partly off the display would push the panel off screen.
    const auto clamp = [](float v) { return std::clamp(v, 0.0f, 1.0f); };
    // Written as a negation so that NaN is caught along with zero and negative sizes, before any
    // division; the result is the full display.
    if (!(w > 0) || !(h > 0)) return {{0, 0}, {1, 1}};
    // On a display 2400 high, a safe area at y 120 with height 2160 gives 0.05 and 0.95.
    return {{clamp(safe.x / w), clamp(safe.y / h)},
            {clamp((safe.x + safe.width) / w), clamp((safe.y + safe.height) / h)}};
}

void UIAdaptScreenSafeArea::onCreate() {
    _rectTrans = gameObject().getComponent<engine::RectTransform>();
    engine::RectTransform* rect = _rectTrans.get();
    if (!rect) {
        engine::log::error("UIAdaptScreenSafeArea: \"{0}\" has no RectTransform", gameObject().name());
        return;
    }
    rect->setAnchorMin({0, 0});
    rect->setAnchorMax({1, 1});
    // With position and size offsets at zero, the anchors alone decide the panel's edges.
    rect->setAnchoredPosition({0, 0});
    rect->setSizeDelta({0, 0});
    const engine::Screen& s = engine().screen();
    const Anchors a = anchorsFor(s.safeArea(), float(s.width()), float(s.height()));
    rect->setAnchorMin(a.min);
    rect->setAnchorMax(a.max);
}

} // namespace game
