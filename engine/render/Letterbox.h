#pragma once
// Fits a view of fixed aspect ratio into a window: the largest centred rectangle of
// that aspect, in whole pixels (the rest of the window shows bars).
#include "engine/render/Screen.h"

namespace engine {

class Letterbox {
public:
    // Portrait 9:16, the game's view.
    static constexpr float kGameAspect = 9.0f / 16.0f;

    // `aspect` is width / height; a window of zero size gives an empty rectangle.
    static Rect fit(int windowWidth, int windowHeight, float aspect = kGameAspect);
};

} // namespace engine
