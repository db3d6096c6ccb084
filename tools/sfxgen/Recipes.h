#pragma once

#include "Wave.h"

// Every sound the game plays, each made from scratch by a small recipe.
namespace sfxgen {

inline constexpr int kEffectRate = 44100;
inline constexpr int kMusicRate = 22050;

namespace effects {
Wave eggLaid();
Wave cluck();
Wave hit();
Wave death();
Wave coin1();
Wave coin2();
Wave pepper();
Wave shield();
Wave potion();
Wave saw();
Wave warning();
Wave shot();
Wave explosion();
Wave balloonPop();
Wave purchaseOk();
Wave purchaseFail();
Wave click();
Wave whoosh();
Wave boostStart();
Wave boostEnd();
Wave merchantHum();
Wave petalPop();
Wave spit();
Wave skullStrike();
Wave trashDrop();
Wave sliderWarn();
Wave bossRoar();
Wave snakeHiss();
Wave leverPull();
} // namespace effects

namespace music {
Wave menu();
Wave forest();
Wave city();
Wave sky();
} // namespace music

} // namespace sfxgen
