/*
 * Translates SDL key codes to engine keys, by offset for letters and digits and by a switch for
 * the rest; codes without a match become Unknown, which the event pump drops.
 */
#include "platform/sdl/SdlKeyMap.h"

#include "platform/headless/ScriptedInput.h"

namespace platform {

engine::Key SdlKeyMap::fromKeycode(SDL_Keycode code) {
    using engine::Key;
    // The offset needs the engine's letters in alphabetical order without gaps: SDLK_c is 2 past
    // SDLK_a, so it gives Key::A + 2.
    if (code >= SDLK_a && code <= SDLK_z) return static_cast<Key>(static_cast<int>(Key::A) + (code - SDLK_a));
    if (code >= SDLK_0 && code <= SDLK_9)
        return static_cast<Key>(static_cast<int>(Key::Num0) + (code - SDLK_0));
    switch (code) {
    case SDLK_ESCAPE:
    case SDLK_AC_BACK:
        return Key::Escape;
    case SDLK_SPACE:
        return Key::Space;
    case SDLK_RETURN:
    case SDLK_KP_ENTER:
        return Key::Enter;
    case SDLK_UP:
        return Key::Up;
    case SDLK_DOWN:
        return Key::Down;
    case SDLK_LEFT:
        return Key::Left;
    case SDLK_RIGHT:
        return Key::Right;
    case SDLK_F1:
        return Key::F1;
    case SDLK_F2:
        return Key::F2;
    default:
        return Key::Unknown;
    }
}

bool SdlKeyMap::isDevelopmentKey(engine::Key key) {
    // The namespace prefix picks the free function; without it this method would call itself.
    return platform::isDevelopmentKey(key);
}

} // namespace platform
