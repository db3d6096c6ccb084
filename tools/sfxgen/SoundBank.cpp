/*
 * Looks up a sound id and runs the function stored under it. The table holds plain function
 * pointers, so building it renders nothing; the work happens in render, anew on each call. A new
 * sound needs its declaration in Recipes.h and a row here.
 */
#include "SoundBank.h"

#include "Recipes.h"

namespace sfxgen {

const std::map<std::string, SoundBank::Recipe>& SoundBank::recipes() {
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid. Keys must be unique: a map keeps just one row of a repeated id, without an error.
    static const std::map<std::string, Recipe> table = {
        {"egg_laid", effects::eggLaid},
        {"cluck", effects::cluck},
        {"coin_1", effects::coin1},
        {"coin_2", effects::coin2},
        {"pepper", effects::pepper},
        {"shield", effects::shield},
        {"potion", effects::potion},
        {"hit", effects::hit},
        {"death", effects::death},
        {"saw", effects::saw},
        {"warning", effects::warning},
        {"shot", effects::shot},
        {"explosion", effects::explosion},
        {"balloon_pop", effects::balloonPop},
        {"purchase_ok", effects::purchaseOk},
        {"purchase_fail", effects::purchaseFail},
        {"click", effects::click},
        {"whoosh", effects::whoosh},
        {"boost_start", effects::boostStart},
        {"boost_end", effects::boostEnd},
        {"merchant_hum", effects::merchantHum},
        {"petal_pop", effects::petalPop},
        {"spit", effects::spit},
        {"skull_strike", effects::skullStrike},
        {"trash_drop", effects::trashDrop},
        {"slider_warn", effects::sliderWarn},
        {"boss_roar", effects::bossRoar},
        {"snake_hiss", effects::snakeHiss},
        {"lever_pull", effects::leverPull},
        {"music_menu", music::menu},
        {"music_forest", music::forest},
        {"music_city", music::city},
        {"music_sky", music::sky},
    };
    return table;
}

std::optional<Wave> SoundBank::render(const std::string& id) {
    const auto it = recipes().find(id);
    // An unknown id is an ordinary result, kept apart from a recipe that returns an empty wave.
    if (it == recipes().end()) return std::nullopt;
    return it->second();
}

} // namespace sfxgen
