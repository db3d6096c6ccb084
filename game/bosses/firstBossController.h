#pragma once
// The forest boss's controller. Its fight comes later; the shot counter is here already because
// the shooters write it: every spit volley the boss's attack animation asks for counts, and the
// fight pauses its shooting after a set number of them.
#include "engine/scene/Component.h"

namespace game {

class firstBossController : public engine::Component {
public:
    // Volleys asked for since the boss last paused; `shooting::threeShot` adds 1 per call.
    inline static int shootCounter = 0;
};

} // namespace game
