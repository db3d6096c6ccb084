#include "game/autoplay/MenuReader.h"

#include "engine/animation/Animator.h"
#include "engine/core/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "engine/ui/Image.h"
#include "game/Names.h"
#include "game/autoplay/ObstacleModel.h"
#include "game/run/Game.h"

#include <string_view>

namespace game::autoplay {

namespace {

// The object at `path` below the named root, only while it is on screen.
const engine::GameObject* shown(engine::Engine& engine, std::string_view root, std::string_view path) {
    const engine::GameObject* r = engine.world().find(root);
    const engine::Transform* t = r ? r->transform().find(path) : nullptr;
    if (!t || !t->gameObject().activeInHierarchy()) return nullptr;
    // Screens that have left are scaled to nothing.
    for (const engine::Transform* p = t; p; p = p->parent())
        if (p->localScale().x < 0.5f || p->localScale().y < 0.5f) return nullptr;
    return &t->gameObject();
}

std::optional<engine::Vec2> at(const engine::GameObject* button) {
    if (!button) return std::nullopt;
    return button->transform().position().xy();
}

std::string_view stateOf(const engine::GameObject* screen) {
    const auto* animator = screen ? screen->getComponent<engine::Animator>() : nullptr;
    return animator ? animator->currentState().name : std::string_view{};
}

// The gauge as drawn: its empty picture says that play would be refused.
bool gaugeEmpty(engine::Engine& engine) {
    const engine::GameObject* gauge =
        shown(engine, "MenuCanvas", "SafeArea/MenuIcons/TopBar/Energy/Root/Gauge");
    const auto* image = gauge ? gauge->getComponent<engine::Image>() : nullptr;
    return image && image->sprite().id == "ui/energy_0";
}

} // namespace

std::optional<engine::Vec2> MenuReader::menuButton(engine::Engine& engine) {
    if (const auto* ok = shown(engine, "MenuCanvas", "SafeArea/SetAsideNotice/Panel/Ok")) return at(ok);
    if (const engine::GameObject* note = engine.world().find("Note"); note && stateOf(note) == "Shown")
        return at(shown(engine, "NoteCanvas", "Note/Gotcha"));
    const engine::GameObject* menu = engine.world().find("MainMenu");
    if (Game::started || stateOf(menu) != "Shown") return std::nullopt;
    if (gaugeEmpty(engine)) return at(shown(engine, "MenuCanvas", "SafeArea/MenuIcons/TopBar/Energy/Ad"));
    return at(shown(engine, "MenuCanvas", "MainMenu/Safe/PlayButton"));
}

void MenuReader::read(engine::Engine& engine, ObstacleModel& model) {
    // The climb is on once its button is: before that the run is still the menu's.
    if (!engine.world().find(names::EggButton)) model.runActive = false;
    if (!model.button) model.button = menuButton(engine);
}

} // namespace game::autoplay
