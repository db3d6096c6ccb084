#pragma once
// The waypoint mover: travels to its waypoints in order, cyclically, at a fixed speed; with
// two points it shuttles between them for ever.
#include "engine/reflect/TypeRegistry.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

#include <vector>

namespace game {

class platformPatrol : public engine::Component {
public:
    std::vector<engine::ObjectRef> waypoints;
    float speed = 0;      // world units per second of game time
    int current = 0;      // index of the waypoint being approached
    float wRadius = 0.5f; // arrival radius, world units

    void onUpdate() override;

    // Makes `first` and `second` waypoints 0 and 1, growing the list to two slots if needed.
    void setPath(engine::GameObject* first, engine::GameObject* second);

    static void reflect(engine::TypeBuilder<platformPatrol>& t);
};

} // namespace game
