#pragma once
// A sliding wall: it stands `reachTimer` seconds at each waypoint, shows its skull during the
// last second, then slides to the next waypoint (cyclically) without stopping.
#include "engine/reflect/TypeRegistry.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

#include <vector>

namespace game {

class wallSlider : public engine::Component {
public:
    float timer = 0;                          // seconds of game time since the last arrival
    float reachTimer = 0;                     // seconds to stand at a waypoint
    std::vector<engine::ObjectRef> waypoints; // visited in order, cyclically
    float speed = 0;                          // world units per second
    int current = 0;                          // the waypoint being approached
    float wRadius = 0.5f;                     // arrival radius, world units
    engine::ObjectRef skull;                  // shown during the last second before a move

    static constexpr float skullAhead = 1;

    void onUpdate() override;
    void onMove();

    static void reflect(engine::TypeBuilder<wallSlider>& t);

private:
    void showSkull(bool on);
};

} // namespace game
