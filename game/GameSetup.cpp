#include "game/GameSetup.h"

#include "engine/core/Engine.h"

namespace game {

void registerGameComponents(engine::TypeRegistry&) {}

void fillRunFigures(engine::Engine&, nlohmann::ordered_json&) {}

bool quickStart(engine::Engine&) { return true; }

} // namespace game
