/*
 * Handles one pickup from start to removal. onStart may swap the item for a pepper and finds the
 * chest and the coin sounds; a touch then runs the effects chosen by the kind flags, adding to the
 * shared run state in Game and, if there is one, to the PickupTally. An effect that applies also
 * destroys the item, and a contact effect follows. onPotion drinks the item without a touch.
 */
#include "game/pickups/Collectables.h"

#include "engine/core/Engine.h"
#include "engine/log/Log.h"
#include "engine/physics/Collider2D.h"
#include "engine/scene/World.h"
#include "game/Names.h"
#include "game/audio/soundAllocate.h"
#include "game/death/chickenDeath.h"
#include "game/pickups/CoinPurse.h"
#include "game/pickups/PickupTally.h"
#include "game/run/Game.h"

namespace game {

void Collectables::reflect(engine::TypeBuilder<Collectables>& t) {
    t.field("quantity", &Collectables::quantity)
        .field("anim", &Collectables::anim)
        .field("isSpeeder", &Collectables::isSpeeder)
        .field("isShield", &Collectables::isShield)
        .field("canPepper", &Collectables::canPepper)
        .field("isPotion", &Collectables::isPotion)
        .field("canPick", &Collectables::canPick)
        .field("pepper", &Collectables::pepper)
        .field("number", &Collectables::number)
        .field("coinSound", &Collectables::coinSound)
        .field("pepperSFX", &Collectables::pepperSFX)
        .field("vfx", &Collectables::vfx)
        .field("vfxPlace", &Collectables::vfxPlace)
        .field("CanHaptic", &Collectables::CanHaptic)
        .method("onPotion", &Collectables::onPotion);
}

void Collectables::onStart() {
    // Drawn for every item, replacing any number set in the data; only canPepper items use it
    // below.
    number = static_cast<float>(engine().random().range(0, pepperDrawLimit));
    if (engine::GameObject* chest = world().find(names::ChestGame))
        if (auto* animator = chest->getComponent<engine::Animator>()) anim = animator;
    findCoinSounds();
    // At the threshold or above, the item gives way to a pepper, placed pepperDrop lower and with
    // the same rotation.
    if (canPepper && number >= pepperThreshold) {
        world().destroy(gameObject());
        const engine::Vec3 p = transform().position();
        engine().instantiate(pepper, {p.x, p.y - pepperDrop, 0}, transform().eulerAngles());
    }
}

// Fewer than two sound objects leave the missing entries empty; an empty one plays nothing.
void Collectables::findCoinSounds() {
    // Two slots, one for each value coinCounter takes in takeCoin.
    coinSound.assign(2, {});
    const std::vector<engine::GameObject*> sounds = world().findAllWithTag(tags::coinSounds);
    for (std::size_t i = 0; i < coinSound.size() && i < sounds.size(); ++i)
        coinSound[i] = sounds[i]->getComponent<engine::AudioSource>();
}

void Collectables::onTriggerEnter(engine::Collider2D& other) {
    if (engine::GameObject* player = world().findWithTag(tags::Player))
        cd = player->getComponent<chickenDeath>();
    if (!canPick) return;
    if (!other.gameObject().compareTag(tags::Player)) return;
    // The checks are independent, not exclusive: a potion with neither flag first goes through
    // takeCoin and then gets its own effect, and an item with both flags gives pepper and shield.
    if (!isSpeeder && !isShield) takeCoin();
    if (isSpeeder) takePepper();
    if (isShield) takeShield();
    if (isPotion) {
        if (chickenDeath* c = cd.get()) c->onPotion();
        if (PickupTally* tally = PickupTally::of(engine())) tally->potions += 1;
        world().destroy(gameObject());
    }
    showContact();
}

// Potions take this way too: they carry no coins, but the chest and the coin sound answer.
void Collectables::takeCoin() {
    if (engine::Animator* a = anim.get()) a->setTrigger("Pickup");
    // Both totals stop at the int maximum: with 32 bits, 2147483640 plus 10 gives 2147483647.
    Game::coins = addCoins(Game::coins, quantity);
    Game::allCoins = addCoins(Game::allCoins, quantity);
    Game::coinCounter += 1;
    // Wraps past 1, so successive coins alternate between sounds 1 and 0 across all items, as the
    // counter lives in Game.
    if (Game::coinCounter > 1) Game::coinCounter = 0;
    const auto index = static_cast<std::size_t>(Game::coinCounter);
    if (index < coinSound.size())
        if (engine::AudioSource* sound = coinSound[index].get()) sound->play();
    if (PickupTally* tally = PickupTally::of(engine()); tally && !isPotion)
        tally->coinsGathered = addCoins(tally->coinsGathered, quantity);
    world().destroy(gameObject());
}

// While the potion works a pepper is refused and stays where it is.
void Collectables::takePepper() {
    if (Game::canPotionEffect) return;
    // At maximum speed the multiplier stays, but both hatch timers below are still shortened.
    if (!Game::MaximumSpeed) Game::SpeedMultiplier += 1;
    Game::HatchTimer -= pepperTimerStep;
    Game::HatchTimerAuto -= pepperAutoStep;
    if (engine::AudioSource* sound = pepperSFX.get()) {
        sound->play();
        if (auto* oneShot = sound->gameObject().getComponent<soundAllocate>()) oneShot->destroySound();
    }
    if (PickupTally* tally = PickupTally::of(engine())) tally->peppers += 1;
    world().destroy(gameObject());
}

void Collectables::takeShield() {
    Game::isShield = true;
    Game::chickenLife += 1;
    if (PickupTally* tally = PickupTally::of(engine())) tally->shields += 1;
    world().destroy(gameObject());
}

void Collectables::showContact() {
    if (!vfx) return;
    // Without a vfxPlace the effect appears at the item itself.
    const engine::Transform* place = vfxPlace ? vfxPlace.get() : &transform();
    engine().instantiate(vfx, place->position());
}

// Keeps the first chicken found in cd and looks again only while cd is empty.
chickenDeath* Collectables::chicken() {
    if (!cd)
        if (engine::GameObject* player = world().findWithTag(tags::Player))
            cd = player->getComponent<chickenDeath>();
    return cd.get();
}

// The item was never touched, so the chicken is looked up now.
void Collectables::onPotion() {
    if (chickenDeath* c = chicken())
        c->onPotion();
    else
        engine::log::error("Collectables on \"{0}\": no chicken to drink the potion", gameObject().name());
    // Counted and removed even when no chicken was found.
    if (PickupTally* tally = PickupTally::of(engine())) tally->potions += 1;
    world().destroy(gameObject());
}

} // namespace game
