/*
 * Moves the button image's alpha towards a goal each frame, depending on whether the player
 * object's screen position lies inside the button. It runs in the late update and changes only the
 * alpha, keeping the image's other colour channels.
 */
#include "game/ui/EggButtonFade.h"

#include "engine/core/Engine.h"
#include "engine/render/Camera.h"
#include "engine/scene/World.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiTree.h"
#include "game/Names.h"

#include <algorithm>

namespace game {

void EggButtonFade::reflect(engine::TypeBuilder<EggButtonFade>& t) {
    t.field("fadedAlpha", &EggButtonFade::fadedAlpha);
}

bool EggButtonFade::chickenBehind() const {
    const engine::GameObject* chicken = world().findWithTag(tags::Player);
    const engine::Camera* camera = engine::Camera::main(world());
    // Without a player or a main camera the answer is no, which brings the button back to full
    // alpha.
    if (!chicken || !camera) return false;
    const engine::Vec2 at = camera->worldToScreenPoint(chicken->transform().position());
    return engine::UiTree::contains(gameObject(), at);
}

void EggButtonFade::onLateUpdate() {
    engine::Image* image = gameObject().getComponent<engine::Image>();
    if (!image) return;
    engine::Color c = image->color();
    const float goal = chickenBehind() ? fadedAlpha : 1.0f;
    // Real time: the fade also runs while a boss's slow motion holds the game.
    const float step = fadeSpeed * engine().time().unscaledDeltaTime();
    // max and min stop the step at the goal, so the alpha never overshoots. From 1 to 0.35 at 4
    // per second takes about 0.16 s.
    c.a = goal < c.a ? std::max(goal, c.a - step) : std::min(goal, c.a + step);
    image->setColor(c);
}

} // namespace game
