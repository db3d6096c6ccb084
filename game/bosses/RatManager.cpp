/*
 * Moves, fires and blinks the rat frame by frame. Other components steer it through public flags:
 * CanStart opens following and firing, CanShoot holds back the shots alone, and CanBlink starts a
 * blink that clears the flag itself when done. DestroyBalloons is the other way in: it changes the
 * fire interval and the balloons, or ends the rat and notes the win on the tally.
 */
#include "game/bosses/RatManager.h"

#include "engine/core/Engine.h"
#include "engine/log/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "game/Names.h"
#include "game/bosses/BossTally.h"
#include "game/hazards/shooting.h"
#include "game/run/Game.h"

#include <algorithm>

namespace game {

void RatManager::reflect(engine::TypeBuilder<RatManager>& t) {
    t.field("RatShoot", &RatManager::RatShoot)
        .field("RatLifes", &RatManager::RatLifes)
        .field("smoothSpd", &RatManager::smoothSpd)
        .field("HurtSprite", &RatManager::HurtSprite)
        .field("Baloons", &RatManager::Baloons)
        .field("ShootDelay", &RatManager::ShootDelay)
        .field("CanShoot", &RatManager::CanShoot)
        .field("CanStart", &RatManager::CanStart)
        .field("CanBlink", &RatManager::CanBlink)
        .method("StartBlinkEffect", &RatManager::StartBlinkEffect);
}

// Keeps the starting sprite, because the blink needs it to undo HurtSprite. The chicken may not
// exist yet; follow looks again each frame until it finds one.
void RatManager::onCreate() {
    if (engine::GameObject* chicken = world().findWithTag(tags::Player)) DesiredPos = &chicken->transform();
    sprite_ = gameObject().getComponent<engine::SpriteRenderer>();
    if (sprite_) ownSprite_ = sprite_->sprite();
}

void RatManager::showHurt(bool hurt) {
    engine::SpriteRenderer* s = sprite_.get();
    // With no HurtSprite the picture is left alone and the blink shows only as flicker.
    if (!s || HurtSprite.empty()) return;
    s->setSprite(hurt ? HurtSprite : ownSprite_);
}

void RatManager::onUpdate() {
    // Stands before the CanStart test, so the rat can blink even while it is not yet awake.
    if (CanBlink) StartBlinkEffect();
    if (!CanStart) return;
    follow();
    fireOnTimer();
}

// Without a chicken the rat hovers where it is and goes on firing.
void RatManager::follow() {
    if (!DesiredPos) {
        if (engine::GameObject* chicken = world().findWithTag(tags::Player))
            DesiredPos = &chicken->transform();
        if (!DesiredPos) return;
    }
    const engine::Vec3 t = DesiredPos->position() + engine::Vec3{0, heightAbovePlayer, 0};
    const engine::Vec3 p = transform().position();
    // Each frame covers this share of the remaining gap: at 0.075 a gap of 10 shrinks to 9.25,
    // then to about 8.56. The clamp keeps the rat from overshooting the target or moving away from
    // it.
    const float f = std::clamp(smoothSpd, 0.0f, 1.0f);
    transform().setPosition({p.x + (t.x - p.x) * f, p.y + (t.y - p.y) * f, 0});
}

// The remainder stays in the timer, so long frames do not slow the average rate.
void RatManager::fireOnTimer() {
    Timer += engine().time().deltaTime();
    // The timer also runs while CanShoot is false. At most one shot leaves per frame: with a delay
    // of 3, a timer at 3.2 fires once and keeps 0.2.
    if (Timer < ShootDelay || !CanShoot) return;
    if (shooting* gun = RatShoot.get()) gun->Shoot();
    Timer -= ShootDelay;
}

void RatManager::StartBlinkEffect() {
    const float dt = engine().time().deltaTime();
    spriteBlinkingTotalTimer += dt;
    if (spriteBlinkingTotalTimer >= spriteBlinkingTotalDuration) {
        spriteBlinkingTotalTimer = 0;
        // The flicker may have stopped on a hidden frame, so the sprite is shown again explicitly.
        if (engine::SpriteRenderer* s = sprite_.get()) s->setVisible(true);
        showHurt(false);
        CanBlink = false;
        // As the fight was designed: the blink's end also ends the chicken's invulnerability.
        Game::isInvulnerability = false;
        spriteBlinkingTotalDuration = blinkLength;
        return;
    }
    showHurt(true);
    // A second, shorter timer flips visibility about every 0.1 s within the 2.5 s total. Setting
    // CanBlink again during a blink does not lengthen it, as the total is reset only at the end.
    spriteBlinkingTimer += dt;
    if (spriteBlinkingTimer >= spriteBlinkingMiniDuration) {
        spriteBlinkingTimer = 0;
        if (engine::SpriteRenderer* s = sprite_.get()) s->setVisible(!s->enabled());
    }
}

// An index outside the list is logged as an error, while an entry whose object is gone gives null
// silently. DestroyBalloons never shortens the list, so the template's indices stay valid.
engine::GameObject* RatManager::balloon(int index, const char* what) const {
    if (index < 0 || index >= static_cast<int>(Baloons.size())) {
        engine::log::error("RatManager on \"{0}\": no balloon {1} to {2} ({3} balloons)", gameObject().name(),
                           index, what, Baloons.size());
        return nullptr;
    }
    engine::GameObject* b = Baloons[static_cast<std::size_t>(index)].get();
    return b && !b->isDestroyed() ? b : nullptr;
}

// For example (2, 1, 3) removes balloon 2, switches on balloon 1 and sets a shot every 3 s, while
// (0, 0, 0) removes balloon 0 and the rat.
void RatManager::DestroyBalloons(int DestroyB, int Able, float Delay) {
    const bool last = DestroyB < 1;
    // A non-positive interval would fire every frame; only the call that ends the rat may set it.
    if (Delay > 0 || last)
        ShootDelay = Delay;
    else
        engine::log::error("RatManager on \"{0}\": fire interval {1} ignored, keeping {2}",
                           gameObject().name(), Delay, ShootDelay);
    if (last) {
        if (engine::GameObject* b = balloon(0, "remove")) world().destroy(*b);
        // A repeated ending call stops here, so the win is logged and tallied once.
        if (gameObject().isDestroyed()) return;
        world().destroy(gameObject());
        engine::log::info("RatManager: the rat falls");
        BossTally::noteBeaten(engine(), "rat");
        return;
    }
    if (engine::GameObject* b = balloon(DestroyB, "remove")) {
        engine::log::info("RatManager: balloon {0} pops; a shot every {1} s", DestroyB, ShootDelay);
        world().destroy(*b);
    }
    // Looked up apart from the removed balloon, so the next one comes on even if that one was
    // already gone.
    if (engine::GameObject* b = balloon(Able, "switch on")) b->setActive(true);
}

} // namespace game
