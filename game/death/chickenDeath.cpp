/*
 * Takes the chicken from a hit through death to a revive. The trigger callback takes the life,
 * notes the cause and may open a blink window; a following onUpdate sees no lives left and starts
 * the death sequence, which freezes the run and then opens the menu or the meter. Revive, called
 * by deathManager, switches back on what that sequence switched off. Lives, protection and pause
 * are static members of Game, shared with deathManager and not owned by this component.
 */
#include "game/death/chickenDeath.h"

#include "engine/core/Engine.h"
#include "engine/log/Log.h"
#include "engine/physics/Collider2D.h"
#include "engine/scene/World.h"
#include "game/Names.h"
#include "game/audio/HapticsManager.h"
#include "game/death/DeathTally.h"
#include "game/death/deathManager.h"
#include "game/run/CameraFollow.h"
#include "game/run/CameraShake.h"
#include "game/run/Game.h"
#include "game/run/Jump.h"

#include <limits>

namespace game {

namespace {
constexpr float kPotionRestTimer = 30;

engine::Animator* animatorOf(engine::World& world, std::string_view name) {
    engine::GameObject* object = world.find(name);
    engine::Animator* animator = object ? object->getComponent<engine::Animator>() : nullptr;
    if (!animator)
        engine::log::error("chickenDeath: no Animator on an object named \"{0}\"; it is skipped",
                           std::string(name));
    return animator;
}
} // namespace

void chickenDeath::reflect(engine::TypeBuilder<chickenDeath>& t) {
    t.field("coll", &chickenDeath::coll)
        .field("deathSfx", &chickenDeath::deathSfx)
        .field("RespawnPosition", &chickenDeath::RespawnPosition)
        .method("onPotion", &chickenDeath::onPotion)
        .method("Revive", &chickenDeath::Revive)
        .method("DelayForProtectTrue", &chickenDeath::DelayForProtectTrue)
        .method("DelayForProtectFalse", &chickenDeath::DelayForProtectFalse);
}

void chickenDeath::onStart() {
    findSceneObjects();
    if (!coll) coll = gameObject().getComponent<engine::PolygonCollider2D>();
    anim = gameObject().getComponent<engine::Animator>();
    jp = gameObject().getComponent<Jump>();
    rb = gameObject().getComponent<engine::Rigidbody2D>();
    engine::Transform* body = transform().find("Body");
    body_ = body ? body->gameObject().getComponent<engine::SpriteRenderer>()
                 : gameObject().getComponentInChildren<engine::SpriteRenderer>();
    // The respawn point stays where the fatal hit was instead of moving with the chicken.
    engine::GameObject* roost = world().find(names::Roost);
    if (RespawnPosition && roost)
        RespawnPosition->setParent(&roost->transform(), true);
    else
        engine::log::error("chickenDeath: no respawn point or no object named \"Roost\"");
}

void chickenDeath::findSceneObjects() {
    if (engine::GameObject* camera = world().find(names::Camera)) {
        cf = camera->getComponent<CameraFollow>();
        cs = camera->getComponent<CameraShake>();
    } else {
        engine::log::error("chickenDeath: no object named \"Camera\"; no shake");
    }
    deathUI = animatorOf(world(), names::DeathMenu);
    pauseblink = animatorOf(world(), names::PauseBlink);
    blink = animatorOf(world(), names::Blink);
    engine::GameObject* death = world().find(names::Death);
    dm = death ? death->getComponent<deathManager>() : nullptr;
    if (!dm) engine::log::error("chickenDeath: no deathManager on an object named \"Death\"");
}

void chickenDeath::onTriggerEnter(engine::Collider2D& other) {
    if (!other.gameObject().compareTag(tags::Hazard)) return;
    if (Game::isInvulnerability || Game::DelayForHit) return;
    // Tested before the life is taken, so 1 means this hit is the fatal one: with 2 lives no sound
    // plays and the respawn point stays put.
    if (Game::chickenLife == 1) {
        if (engine::AudioSource* sfx = deathSfx.get()) sfx->play();
        if (RespawnPosition) {
            const engine::Vec3 p = transform().position();
            RespawnPosition->setPosition({p.x, p.y, 0});
        }
    }
    Game::chickenLife -= 1;
    // Noted now because the hazard is known only in this callback, while die runs later from
    // onUpdate.
    if (Game::chickenLife <= 0) cause_ = DeathTally::causeOf(other.gameObject());
    if (CameraShake* shake = cs.get()) startSequence(shake->Shake(shakeDuration, shakeMagnitude));
    // The potion goes first: with both active one hit uses up the potion and leaves the shield for
    // a later one. A hit with neither opens no window.
    if (Game::isPotion) {
        Game::isInvulnerability = true;
        Game::isPotion = false;
        canBlink = true;
    } else if (Game::isShield) {
        Game::isShield = false;
        Game::isInvulnerability = true;
        canBlink = true;
    }
}

void chickenDeath::onUpdate() {
    if (Game::chickenLife <= 0) die();
    if (canBlink) blinkStep();
    devKeys();
}

// Runs once per death, because loadAgain puts chickenLife back to 1 and onUpdate no longer finds
// it at 0.
void chickenDeath::die() {
    if (engine::Animator* a = blink.get()) a->setTrigger("Blink");
    if (engine::Animator* a = anim.get()) a->setTrigger("Death");
    HapticsManager::HapticFeedback(HapticsEvent::Unhover);
    if (DeathTally* tally = DeathTally::of(engine())) {
        tally->deaths += 1;
        tally->deathCauses.push_back(cause_.empty() ? std::string("unknown") : cause_);
    }
    // Which hazard and where: the line a level designer looks for after a run.
    engine::log::info("chickenDeath: hit by {0} at x {1:.2f}, y {2:.2f}", cause_.empty() ? "unknown" : cause_,
                      transform().position().x, transform().position().y);
    // Cleared so that a later death with no recorded hazard counts as "unknown" instead of
    // repeating this one.
    cause_.clear();
    startSequence(loadAgain());
}

// Ends a protection window or flips the sprite. At the end the sprite is forced visible, since the
// last flip may have hidden it, and the duration returns to hitBlinkDuration, so the 5 seconds
// given by a revive do not carry over to the next hit.
void chickenDeath::blinkStep() {
    const float dt = engine().time().deltaTime();
    spriteBlinkingTotalTimer += dt;
    if (spriteBlinkingTotalTimer >= spriteBlinkingTotalDuration) {
        canBlink = false;
        spriteBlinkingTotalTimer = 0;
        showSprite(true);
        Game::isInvulnerability = false;
        spriteBlinkingTotalDuration = hitBlinkDuration;
        return;
    }
    spriteBlinkingTimer += dt;
    if (spriteBlinkingTimer >= spriteBlinkingMiniDuration) {
        spriteBlinkingTimer = 0;
        if (engine::SpriteRenderer* body = body_.get()) body->setVisible(!body->isVisible());
    }
}

void chickenDeath::showSprite(bool shown) {
    if (engine::SpriteRenderer* body = body_.get()) body->setVisible(shown);
}

// The keys reach the game only in development runs (the window passes letters with --dev).
void chickenDeath::devKeys() {
    const engine::Input& input = engine().input();
    if (input.getKeyDown(engine::Key::K)) {
        engine::log::info("按下K，增加护盾");
        Game::isShield = true;
        // The extra life is the one the shield's hit will take: 1 becomes 2, and the hit brings it
        // back to 1.
        Game::chickenLife += 1;
    }
    if (input.getKeyDown(engine::Key::Space)) {
        engine::log::info("按下空格吃药,隐身");
        onPotion();
    }
    if (input.getKeyDown(engine::Key::J)) {
        engine::log::info("按下J，增加金币");
        // Saturates: a wrapped total would reach the save file as a debt.
        constexpr int most = std::numeric_limits<int>::max();
        // Compares with most - devCoins because the sum itself could overflow: with a 32-bit int
        // the limit is 2137483647, and a total above it becomes 2147483647.
        Game::allCoins = Game::allCoins > most - devCoins ? most : Game::allCoins + devCoins;
    }
}

// The blink duration, not pTimer, is what blinkStep ends the protection by; both are 20, so change
// them together.
void chickenDeath::onPotion() {
    Game::isPotion = true;
    Game::canPotionEffect = true;
    Game::isFaster = true;
    Game::pTimer = potionTime;
    Game::isInvulnerability = true;
    spriteBlinkingTotalDuration = potionBlinkDuration;
    canBlink = true;
}

// Undoes the component changes of loadAgain; Game::started and Game::paused are left to the
// caller, and deathManager sets them before calling.
void chickenDeath::Revive() {
    if (engine::Animator* a = anim.get()) a->setTrigger("Revive");
    if (engine::Rigidbody2D* body = rb.get()) body->setKinematic(false);
    // Set before the collider comes back, so that a hazard still touching the respawn point costs
    // no life.
    Game::isInvulnerability = true;
    if (engine::PolygonCollider2D* c = coll.get()) c->setEnabled(true);
    Game::canFollow = true;
    if (Jump* j = jp.get()) j->setEnabled(true);
    spriteBlinkingTotalDuration = reviveBlinkDuration;
    canBlink = true;
    dead_ = false;
}

void chickenDeath::DelayForProtectTrue() {
    Game::DelayForHit = true;
}

void chickenDeath::DelayForProtectFalse() {
    Game::DelayForHit = false;
}

// Stops the run at once, with collider and jump off, and waits menuDelay before opening anything;
// the body turns kinematic only after that half second.
engine::Sequence chickenDeath::loadAgain() {
    dead_ = true;
    Game::started = false;
    Game::canFollow = false;
    Game::chickenLife = 1;
    Game::isFaster = false;
    // The potion's countdown ends with the run, and so does a hit delay whose clearing event
    // the death animation cut off.
    Game::canPotionEffect = false;
    Game::pTimer = kPotionRestTimer;
    Game::DelayForHit = false;
    if (Jump* j = jp.get()) j->setEnabled(false);
    if (engine::PolygonCollider2D* c = coll.get()) c->setEnabled(false);
    Game::paused = true;
    co_await engine::wait(menuDelay);
    if (engine::Rigidbody2D* body = rb.get()) body->setKinematic(true);
    // With a revive left the death menu opens; otherwise deathMeter goes straight to the meter.
    if (Game::canRevive <= 0) {
        if (engine::Animator* a = pauseblink.get()) a->setTrigger("Hit");
        if (deathManager* manager = dm.get()) manager->deathMeter();
    } else {
        if (engine::Animator* a = deathUI.get()) a->setTrigger("Hit");
        if (engine::Animator* a = pauseblink.get()) a->setTrigger("Hit");
    }
    co_await engine::wait(menuHold);
}

} // namespace game
