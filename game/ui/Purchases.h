#pragma once
// The skin shop on the main menu: arrows browse the five skins (the browsed one stands in the
// scene as a live chicken), and the buy button pays for the browsed skin from the coin total.
#include "engine/animation/Animator.h"
#include "engine/assets/AssetRefs.h"
#include "engine/audio/AudioSource.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

#include <vector>

namespace game {

class Menu;

class Purchases : public engine::Component {
public:
    static constexpr int skinCount = 5;
    static constexpr const char* lastSkinKey = "lastSkin";

    std::vector<engine::Ref<engine::Animator>> anim;
    std::vector<engine::TemplateRef> chicken;
    inline static int where = 0;
    std::vector<engine::ObjectRef> banners;
    engine::TransformRef chickenSpawn;
    engine::TransformRef root;
    engine::Ref<engine::AudioSource> sfx;
    std::vector<engine::Ref<engine::AudioSource>> resultSFX;
    std::vector<bool> skins;
    engine::Ref<Menu> menu;

    void onCreate() override;

    void right();
    void left();
    void purchaseManager(int skin);

    // The price of a buyable skin (1 to 4), 0 for any other index.
    static int priceOf(int skin);
    // Whether the player owns the skin; the default chicken (0) always.
    static bool owns(int skin);
    // A stored skin index, or the default chicken when the value is not one of the five.
    static int validSkin(int stored);

    static void reflect(engine::TypeBuilder<Purchases>& t);

private:
    void purchaseSkin(int money, int skin);
    void enableSkin(int skin);
    void playResult(int number);
    void block(int skin);
    void showBanner(int hide, int show);
    void showChicken();

    bool dontClink = false;
};

} // namespace game
