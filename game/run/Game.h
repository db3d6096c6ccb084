#pragma once
// The run state every component shares, and the component that keeps it: the creation
// step resets the run and loads the save file, the per-frame step ties the fields together.
// The static fields outlive the scene; only resetRunState() (creation step, restart) resets them.
#include "engine/audio/AudioSource.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "game/save/PlayerData.h"

#include <string>

// The run state every component reads and writes in place. One line per field: type, name,
// value at application start, meaning. RUN fields belong to one run and go back to their
// start value at resetRunState(); KEPT fields outlive runs (progress from the save file,
// settings, counters across restarts) and go back only at resetApplicationState().
// clang-format off
#define EGGCLIMB_GAME_RUN_STATE(RUN, KEPT) \
    RUN(bool, paused, false) /* gameplay is halted (menus, death, cinematics); hatching and steering stop */ \
    RUN(int, scores, 0) /* reserved */ \
    KEPT(bool, muted, false) /* the game's sound is muted */ \
    RUN(bool, started, false) /* a run is in progress; hatching and steering wait for it */ \
    RUN(bool, inShop, false) /* reserved */ \
    RUN(bool, inCredits, false) /* reserved */ \
    RUN(bool, isBack, false) /* reserved */ \
    RUN(int, eggs, 0) /* eggs laid in this run */ \
    RUN(int, newEggs, 0) /* eggs laid since the egg column was last collapsed */ \
    KEPT(int, allEggs, 0) /* lifetime egg total (save file) */ \
    RUN(bool, canFollow, false) /* camera and background follow the climb */ \
    RUN(bool, cantHatch, false) /* hatching is blocked (merchant zone, boss finish) */ \
    RUN(bool, MaximumSpeed, false) /* the hatch interval has reached its floor */ \
    RUN(int, SpeedMultiplier, 0) /* peppers counted toward speed in this run */ \
    RUN(float, HatchTimer, startHatchTimer) /* seconds between two taps for a hatch; shrinks per pepper */ \
    RUN(float, HatchTimerAuto, startHatchTimerAuto) /* animation time after which a held button hatches */ \
    RUN(int, score, 0) /* this run's score */ \
    KEPT(int, bestScore, 0) /* best score ever (save file) */ \
    RUN(int, coins, 0) /* coins collected in this run */ \
    KEPT(int, allCoins, 0) /* coin total that buys skins, revives and goods (save file) */ \
    RUN(int, numberChunks, 0) /* chunks placed in the current world */ \
    RUN(int, allChunks, 0) /* chunks placed in this run */ \
    RUN(bool, isFaster, false) /* the potion countdown is running */ \
    RUN(bool, isShield, false) /* the chicken carries a shield */ \
    RUN(bool, isInvulnerability, false) /* hazards cannot hurt the chicken (blink window) */ \
    RUN(bool, DelayForHit, false) /* hazards cannot hurt the chicken (set by the chicken's animation) */ \
    RUN(int, chickenLife, 1) /* hits left; the chicken dies at 0 */ \
    RUN(bool, skinLimit, false) /* the skin used in this run has been recorded */ \
    KEPT(bool, isBase, false) /* the cap skin is owned (save file) */ \
    KEPT(bool, isPepper, false) /* the bald skin is owned (save file) */ \
    KEPT(bool, isShielder, false) /* the yellow skin is owned (save file) */ \
    KEPT(bool, isCrow, false) /* the crow skin is owned (save file) */ \
    RUN(float, pTimer, 30) /* seconds left on the potion countdown */ \
    RUN(int, pSeconds, 0) /* whole seconds of pTimer, for display */ \
    RUN(int, canRevive, 2) /* the death menu offers a revive while above 0 */ \
    KEPT(int, howTutorial, 3) /* tutorial counter (save file) */ \
    RUN(bool, Completed, false) /* the run reached the end */ \
    RUN(bool, isPotion, false) /* a potion is held; the next hit uses it up */ \
    RUN(bool, canPotionEffect, false) /* the potion's effect is active */ \
    KEPT(float, rootSpeed, 0.015f) /* steering sensitivity, world units per pixel (save file) */ \
    RUN(bool, onCinematic, false) /* a cinematic camera is running */ \
    RUN(bool, isLocked, false) /* the camera keeps the target it was given */ \
    KEPT(int, coinCounter, 0) /* alternates the two coin sounds; never reset */ \
    RUN(int, DoubledCoins, 0) /* this run's coins after doubling; 0 when not doubled */ \
    KEPT(int, toShowAd, 0) /* restarts counted toward an advertisement */ \
    KEPT(bool, CantShowAd, false) /* advertisements are removed for this player (save file) */ \
    KEPT(bool, saveLoadFinished, false) /* the creation step is done with the save file */ \
    KEPT(std::string, setAsideSave, "") /* where an unreadable save file was kept at start; the menu says so once */
// clang-format on

namespace game {

class CameraFollow;

class Game : public engine::Component {
public:
    engine::Ref<CameraFollow> cf;
    float timer = 0;
    engine::Ref<engine::AudioSource> mainOST;

#define EGGCLIMB_GAME_STATIC_FIELD(type, name, start) inline static type name = start;
    static constexpr float startHatchTimer = 0.825f;
    static constexpr float startHatchTimerAuto = 0.725f;
    EGGCLIMB_GAME_RUN_STATE(EGGCLIMB_GAME_STATIC_FIELD, EGGCLIMB_GAME_STATIC_FIELD)
#undef EGGCLIMB_GAME_STATIC_FIELD

    // Puts every RUN field back to its start value: the creation step, the restart and the tests.
    static void resetRunState();
    // Puts every field back as at application start, as if the game started anew (tests).
    static void resetApplicationState();

    // The physics step of the project: two rendered frames at 120 frames per second.
    // The hatch button counts it once per frame (docs/game-run.md says why this length).
    static constexpr float fixedStep = 1.0f / 60.0f;
    static constexpr int targetFrameRate = 120;
    static constexpr float maximumSpeedHatchTimer = 0.325f;

    void onCreate() override;
    void onUpdate() override;

    // True for the four sensitivities the settings offer.
    static bool isKnownSensitivity(float speed);

    static void reflect(engine::TypeBuilder<Game>& t);

private:
    void loadSave();
    void applySave(const PlayerData& data);
    void switchCameraFollow();
    void countDownPotion();
    engine::Sequence canCamera();
};

} // namespace game
