#pragma once
// Reads the scene as a player sees it into an ObstacleModel: what is in view (and, while a
// warning shows, what is about to enter it), never the run's hidden state or its random numbers.
#include "game/autoplay/ObstacleModel.h"

#include <optional>
#include <vector>

namespace engine {
class Collider2D;
class Engine;
class GameObject;
} // namespace engine

namespace game::autoplay {

class SceneReader {
public:
    // The world box of a collider's outline (turned shapes by their bounding box).
    static std::optional<Box> boxOf(const engine::Collider2D& collider);
    static bool besideChicken(const Box& egg, const Chicken& chicken);

    // The model is reused between calls so that reading allocates nothing once warm.
    void read(engine::Engine& engine, ObstacleModel& model);

    // How far outside the view hazards still count: a moment's travel, more while warned.
    static constexpr float viewMargin = 1.5f;
    static constexpr float warnedMargin = 4.0f;

private:
    void readView(engine::Engine& engine, ObstacleModel& model);
    void readHazards(engine::Engine& engine, ObstacleModel& model);
    void readSolids(engine::Engine& engine, ObstacleModel& model);
    void readMenus(engine::Engine& engine, ObstacleModel& model);

    std::vector<engine::GameObject*> found_;
};

} // namespace game::autoplay
