#include "game/ui/MenuIcons.h"

#include "game/run/Game.h"

namespace game {

void MenuIcons::reflect(engine::TypeBuilder<MenuIcons>& t) {
    t.field("anim", &MenuIcons::anim).method("MusicMute", &MenuIcons::MusicMute);
}

engine::Animator* MenuIcons::musicIcon() const {
    return anim.empty() ? nullptr : anim.front().get();
}

// The flag outlives the scene: a menu loaded again while muted shows the muted icon.
void MenuIcons::onStart() {
    if (engine::Animator* icon = musicIcon(); icon && Game::muted) icon->setTrigger("Music");
}

void MenuIcons::MusicMute() {
    engine::Animator* icon = musicIcon();
    if (Game::muted) {
        if (icon) icon->setTrigger("MusicU");
        Game::muted = false;
    } else {
        if (icon) icon->setTrigger("Music");
        Game::muted = true;
    }
}

} // namespace game
