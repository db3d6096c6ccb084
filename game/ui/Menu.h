#pragma once
// The title screen of the game scene: play (when there is energy) spends a unit, sends the
// menu away and places the first chunk; on the very first run three note pages come first.
// It also drives the credits, the 50-coin video button, the shop's grant buttons and the
// skin perks that apply when a run starts.
#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/sequence/Sequence.h"
#include "engine/ui/Image.h"

#include <string_view>
#include <vector>

namespace PkTools {
class EnergysUi;
}

namespace game {

class SaveData;
class obstacleLoader;

class Menu : public engine::Component {
public:
    static constexpr const char* tutorialKey = "tutorial";
    static constexpr int adCoins = 50;
    static constexpr int reviveTintCoins = 200;
    static constexpr float startDelay = 0.45f;
    static constexpr float noteDelay = 0.5f;
    static constexpr float noteStopDelay = 0.25f;
    static constexpr float noteRemoveDelay = 1;
    static constexpr float backDelay = 0.45f;
    static constexpr float adRemovalBackDelay = 1;

    engine::Ref<engine::Animator> anim;
    engine::Ref<engine::Animator> AdRemoval;
    engine::Ref<engine::Animator> menuI;
    engine::Ref<engine::Animator> score;
    engine::Ref<engine::Animator> backMenuI;
    engine::Ref<engine::Animator> pauseMenu;
    engine::Ref<engine::Animator> noteAnim;
    engine::ObjectRef panel;
    engine::ObjectRef AdRemovalPanel;
    engine::ObjectRef onGame;
    engine::ObjectRef menu;
    engine::ObjectRef note;
    engine::Ref<engine::Image> reviveButton;
    float purchase = 0;
    engine::Ref<engine::AudioSource> gugu;
    engine::Ref<engine::AudioSource> whoosIn;
    engine::Ref<engine::AudioSource> buttonSfx;
    engine::Ref<engine::AudioSource> forestOST;
    inline static engine::Ref<Menu> MM;
    engine::Ref<PkTools::EnergysUi> energysUi;

    void onCreate() override;
    void onUpdate() override;

    void PlayAnim();
    void ShopAnim();
    void CreditsAnim();
    void Back();
    void ADRemovalBack();
    void PlayButtonAudio();
    void Gotcha();
    void Coins1kPurchase();
    void Coins3kPurchase();
    void BlockAdAnd10000Coins();
    void BlockAd();

    // Whether the player has stepped through the first-run note: any stored value but 0 says so.
    bool tutorialDone() const;
    int whereIs() const { return WhereIs; }

    static void reflect(engine::TypeBuilder<Menu>& t);

private:
    void AfterAnimation();
    void applySkinPerks();
    void stepNote();
    void finishNote();
    void placeFirstChunk();
    void saveNow();
    void play(const engine::Ref<engine::AudioSource>& source) const;
    engine::Sequence startGame();
    engine::Sequence showNote();
    engine::Sequence destroyNote();
    engine::Sequence backMenu();
    engine::Sequence BackAdRemoval();

    engine::Ref<engine::Animator> WorldTitle;
    std::vector<engine::ObjectRef> Tutorials;
    float timer = 0;
    engine::Ref<engine::Image> ThreeDollarButton;
    engine::Ref<engine::Image> TenDollarButton;
    engine::Ref<obstacleLoader> ol;
    engine::Ref<SaveData> SD;
    int WhereIs = 0;
    std::vector<engine::GameObject*> players_;

    friend class engine::TypeBuilder<Menu>;
};

} // namespace game
