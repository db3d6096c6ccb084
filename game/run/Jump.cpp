/*
 * Carries out the end of a hatch: Hatch_Behaviour calls Hatch() and then eggGains() when the
 * animator leaves a hatch state. Hatch() places the egg, moves the chicken and passes the step on
 * to the background, while eggGains() only touches the counters in Game.
 */
#include "game/run/Jump.h"

#include "engine/core/Engine.h"
#include "engine/log/Log.h"
#include "engine/scene/World.h"
#include "game/Names.h"
#include "game/run/Game.h"
#include "game/run/backgroundScroller.h"

namespace game {

namespace {
constexpr int kScorePerEgg = 5;
}

void Jump::reflect(engine::TypeBuilder<Jump>& t) {
    t.field("m_egg", &Jump::m_egg)
        .field("container", &Jump::container)
        .field("where", &Jump::where)
        .field("place", &Jump::place)
        .field("timer", &Jump::timer)
        .field("anim", &Jump::anim)
        .field("eggSound", &Jump::eggSound)
        .method("Hatch", &Jump::Hatch)
        .method("eggGains", &Jump::eggGains)
        .method("Sound", &Jump::Sound);
}

void Jump::onStart() {
    engine::GameObject* background = world().find(names::BackGround);
    bs = background ? background->getComponent<backgroundScroller>() : nullptr;
    if (!bs) engine::log::error("Jump: no backgroundScroller on an object named \"BackGround\"");
}

// Looked up every frame, so a container placed by the level takes over at once.
void Jump::onUpdate() {
    findContainer();
}

engine::Transform* Jump::findContainer() {
    // When nothing carries the tag, the container found earlier stays in use.
    if (engine::GameObject* found = world().findWithTag(tags::EggContainer)) container = &found->transform();
    return container.get();
}

void Jump::Hatch() {
    // A hatch can end before this component's first frame (or while it is switched off).
    engine::Transform* parent = container ? container.get() : findContainer();
    // Checked before anything changes, so a missing point leaves egg, chicken and background
    // untouched. The caller still runs eggGains(), so the egg counts all the same.
    if (!where || !place) {
        engine::log::error("Jump on \"{0}\": the egg point or the lift point is missing",
                           gameObject().name());
        return;
    }
    if (engine::GameObject* egg = engine().instantiate(m_egg, where->position(), {}, parent))
        egg->transform().setAsLastSibling();
    else
        engine::log::error("Jump on \"{0}\": no egg template \"{1}\"", gameObject().name(), m_egg.id());
    // Reached without an egg template too: the chicken still rises and the background still drops.
    transform().setPosition(place->position());
    if (backgroundScroller* scroller = bs.get()) scroller->dropPoint();
}

void Jump::eggGains() {
    // Steps of one matter, because eggsDestroy compares newEggs with exactly 16 and Game compares
    // eggs with exactly 5, 15 and 25.
    Game::eggs += 1;
    Game::newEggs += 1;
    Game::allEggs += 1;
    Game::score += kScorePerEgg;
}

void Jump::Sound() {
    if (engine::AudioSource* sound = eggSound.get()) sound->play();
}

} // namespace game
