/*
 * Shows one of two icon objects by the shared flag Game::muted: Mute only flips the flag, and the
 * next onUpdate switches both objects to match.
 */
#include "game/ui/pauseTimer.h"

#include "engine/scene/GameObject.h"
#include "game/run/Game.h"

namespace game {

void pauseTimer::reflect(engine::TypeBuilder<pauseTimer>& t) {
    t.field("mute", &pauseTimer::mute).field("unmute", &pauseTimer::unmute).method("Mute", &pauseTimer::Mute);
}

void pauseTimer::onUpdate() {
    if (engine::GameObject* on = unmute.get()) on->setActive(Game::muted);
    if (engine::GameObject* off = mute.get()) off->setActive(!Game::muted);
}

void pauseTimer::Mute() {
    Game::muted = !Game::muted;
}

} // namespace game
