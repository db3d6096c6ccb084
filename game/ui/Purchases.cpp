/*
 * Runs the skin shop around one shared index, where: onCreate sets it from the stored skin, and
 * left and right move it by one, then swap the banners and place a display chicken. A purchase
 * goes from purchaseManager, which looks up the price, to purchaseSkin, which either blocks the
 * card or takes the coins and has enableSkin set the skin's flag in Game. owns reads those same
 * flags, so the two switches must stay in step when a skin is added.
 */
#include "game/ui/Purchases.h"

#include "engine/core/Engine.h"
#include "engine/log/Log.h"
#include "engine/prefs/Preferences.h"
#include "engine/scene/GameObject.h"
#include "game/audio/soundAllocate.h"
#include "game/run/BoolText.h"
#include "game/run/Game.h"
#include "game/ui/Menu.h"

#include <cstddef>

namespace game {

namespace {

// Element i of an editor list, or null with an error line when the list is short.
template <class T> T* entry(std::vector<engine::Ref<T>>& list, int i, const char* what) {
    // The sign is tested before the cast, because a negative int would become a huge size_t. An
    // element within the list can still resolve to null, and that case logs nothing, so callers
    // check the result.
    if (i >= 0 && static_cast<std::size_t>(i) < list.size()) return list[static_cast<std::size_t>(i)].get();
    engine::log::error("Purchases: no {0} for skin {1}", what, i);
    return nullptr;
}

} // namespace

void Purchases::reflect(engine::TypeBuilder<Purchases>& t) {
    t.field("anim", &Purchases::anim)
        .field("chicken", &Purchases::chicken)
        .field("banners", &Purchases::banners)
        .field("chickenSpawn", &Purchases::chickenSpawn)
        .field("root", &Purchases::root)
        .field("dontClink", &Purchases::dontClink)
        .field("sfx", &Purchases::sfx)
        .field("resultSFX", &Purchases::resultSFX)
        .field("menu", &Purchases::menu)
        .method("right", &Purchases::right)
        .method("left", &Purchases::left)
        .method("purchaseManager", &Purchases::purchaseManager);
}

int Purchases::validSkin(int stored) {
    // With skinCount at 5, values 0 to 4 pass unchanged; a stored 5 or -1 comes back as 0.
    if (stored >= 0 && stored < skinCount) return stored;
    engine::log::error("Purchases: stored skin {0} is none of the five; the default chicken is used", stored);
    return 0;
}

int Purchases::priceOf(int skin) {
    switch (skin) {
    case 1:
        return 250;
    case 2:
        return 500;
    case 3:
        return 1000;
    case 4:
        return 2000;
    default:
        // Zero also marks a skin as not for sale: purchaseManager does nothing at this price.
        return 0;
    }
}

bool Purchases::owns(int skin) {
    switch (skin) {
    case 0:
        return true;
    case 1:
        return Game::isBase;
    case 2:
        return Game::isShielder;
    case 3:
        return Game::isPepper;
    case 4:
        return Game::isCrow;
    default:
        return false;
    }
}

void Purchases::onCreate() {
    where = validSkin(engine().prefs().getInt(lastSkinKey));
    // The card shown is the chicken standing there, the remembered skin, until the first browse.
    for (std::size_t i = 0; i < banners.size(); ++i)
        if (engine::GameObject* b = banners[i].get()) b->setActive(static_cast<int>(i) == where);
}

void Purchases::block(int skin) {
    if (engine::Animator* a = entry(anim, skin, "animator")) a->setTrigger("Block");
}

void Purchases::showBanner(int hide, int show) {
    const auto set = [this](int i, bool on) {
        // Each index is checked on its own, so a missing banner is logged and the other one is
        // still switched.
        if (i >= 0 && static_cast<std::size_t>(i) < banners.size()) {
            if (engine::GameObject* b = banners[static_cast<std::size_t>(i)].get()) b->setActive(on);
        } else {
            engine::log::error("Purchases: no banner for skin {0}", i);
        }
    };
    set(hide, false);
    set(show, true);
}

void Purchases::showChicken() {
    engine::Transform* spawn = chickenSpawn.get();
    // The index is checked before it is used, since where is static and the list of templates is
    // filled separately.
    if (!spawn || where < 0 || static_cast<std::size_t>(where) >= chicken.size() ||
        !chicken[static_cast<std::size_t>(where)]) {
        engine::log::error("Purchases: no display chicken for skin {0}", where);
        return;
    }
    // The chicken shown before is not removed here: chickenSpawn::onUpdate destroys the front one
    // when it finds more than one object tagged as the player.
    engine::GameObject* shown = engine().instantiate(chicken[static_cast<std::size_t>(where)],
                                                     spawn->position(), spawn->eulerAngles(), root.get());
    if (shown) shown->transform().setAsFirstSibling();
}

void Purchases::right() {
    if (engine::AudioSource* s = sfx.get()) s->play();
    where += 1;
    // A step right from the last skin gives 5: card 4 gets its "Block" trigger and the index
    // returns to 4. The calls below still run, here as showBanner(3, 4).
    if (where > skinCount - 1) {
        block(skinCount - 1);
        where = skinCount - 1;
    }
    engine::log::info("where:{0},Game.isCrow:{1}", where, boolText(Game::isCrow));
    showBanner(where - 1, where);
    showChicken();
}

void Purchases::left() {
    if (engine::AudioSource* s = sfx.get()) s->play();
    where -= 1;
    // The same stop at the other end: a step left from 0 gives -1, which goes back to 0, and
    // showBanner(1, 0) leaves the first card on.
    if (where < 0) {
        block(0);
        where = 0;
    }
    engine::log::info("where:{0}", where);
    showBanner(where + 1, where);
    showChicken();
}

void Purchases::purchaseManager(int skin) {
    if (const int price = priceOf(skin); price > 0) purchaseSkin(price, skin);
}

void Purchases::purchaseSkin(int money, int skin) {
    // Exactly the price is enough: 250 coins buy skin 1 and leave 0. With 249 the refusal sound,
    // element 1 of resultSFX, plays and no coins are taken.
    if (Game::allCoins < money) {
        playResult(1);
        block(skin);
        return;
    }
    playResult(0);
    Game::allCoins -= money;
    enableSkin(skin);
}

// Owning a skin and remembering it are separate: this sets only the flag, while
// chickenSpawn::settleSkin writes lastSkinKey once a run has started.
void Purchases::enableSkin(int skin) {
    switch (skin) {
    case 1:
        Game::isBase = true;
        break;
    case 2:
        Game::isShielder = true;
        break;
    case 3:
        Game::isPepper = true;
        break;
    case 4:
        Game::isCrow = true;
        break;
    default:
        break;
    }
}

void Purchases::playResult(int number) {
    engine::AudioSource* source = entry(resultSFX, number, "result sound");
    if (!source) return;
    source->play();
    if (auto* oneShot = source->gameObject().getComponent<soundAllocate>()) oneShot->destroySound();
}

} // namespace game
