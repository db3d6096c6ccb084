#include "game/ui/chickenSpawn.h"

#include "engine/core/Engine.h"
#include "engine/log/Log.h"
#include "engine/prefs/Preferences.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "game/Names.h"
#include "game/run/Game.h"
#include "game/ui/Purchases.h"

namespace game {

void chickenSpawn::reflect(engine::TypeBuilder<chickenSpawn>& t) {
    t.field("allChickens", &chickenSpawn::allChickens)
        .field("chicken", &chickenSpawn::chicken)
        .field("pepper", &chickenSpawn::pepper)
        .field("shield", &chickenSpawn::shield)
        .field("cap", &chickenSpawn::cap)
        .field("root", &chickenSpawn::root);
}

engine::GameObject* chickenSpawn::spawn(const engine::TemplateRef& which, engine::Transform* parent) {
    if (!which) return nullptr;
    engine::GameObject* made =
        engine().instantiate(which, transform().position(), transform().eulerAngles(), parent);
    if (made && parent) made->transform().setAsFirstSibling();
    return made;
}

void chickenSpawn::onCreate() {
    // A stored index outside the five skins would read past the lists.
    const int skin = Purchases::validSkin(engine().prefs().getInt(Purchases::lastSkinKey));
    const auto i = static_cast<std::size_t>(skin);
    if (i >= allChickens.size() || !allChickens[i]) {
        engine::log::error("chickenSpawn: no chicken template for skin {0}", skin);
        return;
    }
    // One chicken: a second one made at the same place would be pushed aside by the first physics
    // step before the surplus goes, and the chicken that stays would start off its spot.
    spawn(allChickens[i], root.get());
}

void chickenSpawn::onUpdate() {
    world().findAllWithTag(tags::Player, chickens);
    if (chickens.size() > 1) world().destroy(*chickens.front());
    if (Game::started) settleSkin();
    chickens.clear();
}

void chickenSpawn::settleSkin() {
    const int k = Purchases::where;
    if (k < 1 || k >= Purchases::skinCount || Game::skinLimit) return;
    if (!Purchases::owns(k)) {
        // The browsed chicken is the newest; the oldest may be the surplus removed above.
        if (!chickens.empty()) world().destroy(*chickens.back());
        spawn(chicken, root.get());
    } else {
        engine().prefs().setInt(Purchases::lastSkinKey, k);
        engine().prefs().save();
    }
    Game::skinLimit = true;
}

} // namespace game
