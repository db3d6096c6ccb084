/*
 * Tries the full window width first and falls back to the full height when that comes out too
 * tall.
 */
#include "engine/render/Letterbox.h"

#include <cmath>

namespace engine {

Rect Letterbox::fit(int windowWidth, int windowHeight, float aspect) {
    // Written as a negation so that a NaN aspect is refused too.
    if (windowWidth <= 0 || windowHeight <= 0 || !(aspect > 0)) return {};
    const float w = static_cast<float>(windowWidth), h = static_cast<float>(windowHeight);
    float vw = w, vh = std::round(w / aspect);
    if (vh > h) {
        vh = h;
        // A 1920 x 1080 window at 9:16 would need a height of 3413, so the view becomes 608 x 1080
        // with its left edge at 656.
        vw = std::round(h * aspect);
    }
    vw = std::fmax(1.0f, std::fmin(vw, w));
    vh = std::fmax(1.0f, std::fmin(vh, h));
    return {std::floor((w - vw) * 0.5f), std::floor((h - vh) * 0.5f), vw, vh};
}

} // namespace engine
