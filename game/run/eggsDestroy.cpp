#include "game/run/eggsDestroy.h"

#include "engine/core/Engine.h"
#include "engine/log/Log.h"
#include "engine/scene/World.h"
#include "game/Names.h"
#include "game/run/Game.h"

namespace game {

void eggsDestroy::reflect(engine::TypeBuilder<eggsDestroy>& t) {
    t.field("newegg", &eggsDestroy::newegg).field("container", &eggsDestroy::container);
}

void eggsDestroy::onUpdate() {
    world().findAllWithTag(tags::Egg, egg);
    if (Game::newEggs == collapseAt) collapse();
}

// With fewer than 17 eggs there is no full stretch to replace: the column is left as it is
// and the count starts over, so the next try comes 16 eggs later.
void eggsDestroy::collapse() {
    Game::newEggs = 0;
    if (egg.size() < static_cast<std::size_t>(collapsedEggs)) {
        engine::log::info("eggsDestroy: only {0} eggs, {1} are needed to collapse the column; skipped",
                          egg.size(), collapsedEggs);
        return;
    }
    const engine::Transform& top = egg[collapsedEggs - 1]->transform();
    const engine::Vec3 position = top.position();
    const engine::Vec3 rotation = top.eulerAngles();
    for (int i = 0; i < collapsedEggs; ++i)
        world().destroy(*egg[i]);
    if (engine::GameObject* column = engine().instantiate(newegg, position, rotation, container.get()))
        column->transform().setAsLastSibling();
}

} // namespace game
