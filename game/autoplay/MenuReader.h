#pragma once
// Reads the front end as a player sees it: whether the egg button is on screen (the climb can
// be played), and which button to press on the main menu (play; the gauge's video button when
// the gauge is empty), the first-run note (its confirm button) and the save notice (OK).
// The splash is waited out: a player cannot know whether a tap would skip it.
#include "engine/core/Vec.h"

#include <optional>

namespace engine {
class Engine;
}

namespace game::autoplay {

struct ObstacleModel;

class MenuReader {
public:
    // Adds what the front end shows to a model the scene reader has filled; a death menu's
    // button, already in the model, comes first.
    static void read(engine::Engine& engine, ObstacleModel& model);

    // The button the main menu waits for, if any.
    static std::optional<engine::Vec2> menuButton(engine::Engine& engine);
};

} // namespace game::autoplay
