#pragma once
// What the application needs from the game: its component classes, the run figures
// for the headless summary, and the developer quick start.
#include "engine/scene/Ref.h"

#include <nlohmann/json.hpp>

namespace engine {
class Engine;
class GameObject;
class TypeRegistry;
} // namespace engine

namespace game {

class Menu;

void registerGameComponents(engine::TypeRegistry& registry);
void fillRunFigures(engine::Engine& engine, nlohmann::ordered_json& summary);
// Starts a run at once, as the main menu's play would end up: the run begins, the menu steps
// aside and the first chunk is placed (a random starter; with `devChunks` the development chunks go
// on top of it). For tests and chunk trials. Returns the scene's Game object when done, null while
// the scene is not ready.
engine::GameObject* quickStart(engine::Engine& engine, bool devChunks = false);

// --quick-start for a whole session: skips the splash, presses the menu's play (spending energy,
// as a player's press does) and confirms the first-run note's pages, once per load of the game
// scene, so a restart starts the next run the same way. A scene without a menu starts at once.
// Call `poll` every frame.
class QuickStarter {
public:
    // `throughMenu` false: every run starts at once, as `quickStart` does (chunk trials).
    explicit QuickStarter(bool devChunks = false, bool throughMenu = true)
        : devChunks_(devChunks), throughMenu_(throughMenu) {}
    void poll(engine::Engine& engine);

private:
    void pressPlay(engine::Engine& engine, Menu& menu);
    void confirmNote(engine::Engine& engine);

    bool devChunks_;
    bool throughMenu_;
    engine::ObjectRef started_; // the Game object of the scene already started
    bool leavingSplash_ = false;
    bool toldNoEnergy_ = false;
    bool chunkPlaced_ = false;
};

} // namespace game
