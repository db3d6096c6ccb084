/*
 * Enters the front end's classes in the engine's type registry, each under a text name, through
 * one function that takes the registry from its caller. The headers are included here because the
 * template calls need the class types, so other code can call this with only the small header.
 */
#include "game/ui/MenuComponents.h"

#include "engine/reflect/TypeRegistry.h"
#include "game/ui/AspectRatioController.h"
#include "game/ui/CanvasScalerEx.h"
#include "game/ui/CreditsTimer.h"
#include "game/ui/EggButtonFade.h"
#include "game/ui/Menu.h"
#include "game/ui/MenuIcons.h"
#include "game/ui/PanelSwitch.h"
#include "game/ui/PauseMenu.h"
#include "game/ui/Purchases.h"
#include "game/ui/RankingChanger.h"
#include "game/ui/SaveProblemText.h"
#include "game/ui/ScoreChanger.h"
#include "game/ui/SetAsideNotice.h"
#include "game/ui/SplashScreenManager.h"
#include "game/ui/Tap_Behaviour.h"
#include "game/ui/Tapping_Behaviour.h"
#include "game/ui/Tutorial.h"
#include "game/ui/UIAdaptScreenSafeArea.h"
#include "game/ui/chickenSpawn.h"
#include "game/ui/pauseTimer.h"
#include "game/ui/purchaseController.h"
#include "game/ui/rootMenu.h"

namespace game {

void registerMenuComponents(engine::TypeRegistry& registry) {
    // The text is separate from the class: renaming a class leaves its registered name as it was,
    // and whatever looks it up by that name must agree with the text, including upper and lower
    // case. A new component needs both its include above and a line here.
    registry.add<Menu>("Menu");
    registry.add<Purchases>("Purchases");
    registry.add<purchaseController>("purchaseController");
    registry.add<chickenSpawn>("chickenSpawn");
    registry.add<PauseMenu>("PauseMenu");
    registry.add<pauseTimer>("pauseTimer");
    registry.add<EggButtonFade>("EggButtonFade");
    registry.add<MenuIcons>("MenuIcons");
    registry.add<ScoreChanger>("ScoreChanger");
    registry.add<RankingChanger>("RankingChanger");
    registry.add<rootMenu>("rootMenu");
    registry.add<Tutorial>("Tutorial");
    // These two go in through addStateBehaviour instead of add, so they are registered as state
    // behaviours and not as components.
    registry.addStateBehaviour<Tap_Behaviour>("Tap_Behaviour");
    registry.addStateBehaviour<Tapping_Behaviour>("Tapping_Behaviour");
    registry.add<SplashScreenManager>("SplashScreenManager");
    registry.add<CreditsTimer>("CreditsTimer");
    registry.add<AspectRatioController>("AspectRatioController");
    registry.add<CanvasScalerEx>("CanvasScalerEx");
    registry.add<UIAdaptScreenSafeArea>("UIAdaptScreenSafeArea");
    registry.add<PanelSwitch>("PanelSwitch");
    registry.add<SaveProblemText>("SaveProblemText");
    registry.add<SetAsideNotice>("SetAsideNotice");
}

} // namespace game
