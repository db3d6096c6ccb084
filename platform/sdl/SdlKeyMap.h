#pragma once
// SDL key codes to the engine's keys, and which keys count as development keys.
#include "engine/input/Input.h"

#include <SDL.h>

namespace platform {

class SdlKeyMap {
public:
    // The Android back key and Escape are both the back key (Escape).
    static engine::Key fromKeycode(SDL_Keycode code);
    // Keys the game hears only with --dev: letters, digits, F keys and Space.
    static bool isDevelopmentKey(engine::Key key);
};

} // namespace platform
