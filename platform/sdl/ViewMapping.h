#pragma once
// Maps window coordinates (SDL's: points, origin top-left) to game-view pixels
// (origin bottom-left, y up), through the output's pixel density and the letterbox.
#include "engine/core/Vec.h"
#include "engine/render/Screen.h"

namespace platform {

struct ViewMapping {
    float windowWidth = 1; // points
    float windowHeight = 1;
    float outputWidth = 1; // pixels
    float outputHeight = 1;
    engine::Rect view; // game view in output pixels, origin top-left

    engine::Vec2 fromWindow(float x, float y) const {
        const float px = x * outputWidth / windowWidth - view.x;
        const float py = y * outputHeight / windowHeight - view.y;
        return {px, view.height - py};
    }
    // Touch positions come as fractions of the window.
    engine::Vec2 fromNormalized(float fx, float fy) const {
        return fromWindow(fx * windowWidth, fy * windowHeight);
    }
};

} // namespace platform
