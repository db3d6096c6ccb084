#pragma once
// The run state every component shares, and the component that keeps it: the creation
// step resets the run and loads the save file, the per-frame step ties the fields together.
// The static fields outlive the scene; only this creation step and the restart reset them.
#include "engine/audio/AudioSource.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "game/save/PlayerData.h"

namespace game {

class CameraFollow;

class Game : public engine::Component {
public:
    engine::Ref<CameraFollow> cf;
    float timer = 0;
    engine::Ref<engine::AudioSource> mainOST;

    inline static bool paused = false;
    inline static int scores = 0;
    inline static bool muted = false;
    inline static bool started = false;
    inline static bool inShop = false;
    inline static bool inCredits = false;
    inline static bool isBack = false;
    inline static int eggs = 0;
    inline static int newEggs = 0;
    inline static int allEggs = 0;
    inline static bool canFollow = false;
    inline static bool cantHatch = false;
    inline static bool MaximumSpeed = false;
    inline static int SpeedMultiplier = 0;
    static constexpr float startHatchTimer = 0.825f;
    static constexpr float startHatchTimerAuto = 0.725f;
    inline static float HatchTimer = startHatchTimer;
    inline static float HatchTimerAuto = startHatchTimerAuto;
    inline static int score = 0;
    inline static int bestScore = 0;
    inline static int coins = 0;
    inline static int allCoins = 0;
    inline static int numberChunks = 0;
    inline static int allChunks = 0;
    inline static bool isFaster = false;
    inline static bool isShield = false;
    inline static bool isInvulnerability = false;
    inline static bool DelayForHit = false;
    inline static int chickenLife = 1;
    inline static bool skinLimit = false;
    inline static bool isBase = false;
    inline static bool isPepper = false;
    inline static bool isShielder = false;
    inline static bool isCrow = false;
    inline static float pTimer = 30;
    inline static int pSeconds = 0;
    inline static int canRevive = 2;
    inline static int howTutorial = 3;
    inline static bool Completed = false;
    inline static bool isPotion = false;
    inline static bool canPotionEffect = false;
    inline static float rootSpeed = 0.015f;
    inline static bool onCinematic = false;
    inline static bool isLocked = false;
    inline static int coinCounter = 0;
    inline static int DoubledCoins = 0;
    inline static int toShowAd = 0;
    inline static bool CantShowAd = false;
    inline static bool saveLoadFinished = false;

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
    void resetRun();
    void loadSave();
    void applySave(const PlayerData& data);
    void switchCameraFollow();
    void countDownPotion();
    engine::Sequence canCamera();
};

} // namespace game
