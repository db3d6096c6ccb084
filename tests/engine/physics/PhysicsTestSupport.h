/*
 * Gives the physics tests a common time step, event counting and trigger settings. Events pile up
 * in the world across steps until taken, so a test can run stepFor and then count what happened
 * during the whole stretch.
 */
#pragma once
// Shared helpers for the physics tests.
#include "engine/physics/ContactEvent.h"
#include "engine/physics/PhysicsWorld.h"

#include <algorithm>
#include <cstddef>
#include <span>

namespace engine::physics::testing {

inline constexpr float stepSeconds = 1.0f / 60.0f;

inline void stepFor(PhysicsWorld& world, float seconds) {
    // Runs until the summed time reaches the given seconds; float rounding may add a step, and
    // zero seconds runs none.
    for (float t = 0.0f; t < seconds; t += stepSeconds)
        world.step(stepSeconds);
}

inline std::size_t countEvents(std::span<const ContactEvent> events, ContactEvent::Kind kind,
                               bool isTrigger) {
    return static_cast<std::size_t>(std::count_if(events.begin(), events.end(), [&](const ContactEvent& e) {
        return e.kind == kind && e.isTrigger == isTrigger;
    }));
}

// True when the event joins exactly these two owners, in either order.
inline bool joins(const ContactEvent& e, std::uint64_t a, std::uint64_t b) {
    return (e.ownerA == a && e.ownerB == b) || (e.ownerA == b && e.ownerB == a);
}

inline ColliderSettings trigger() {
    ColliderSettings settings;
    settings.isTrigger = true;
    return settings;
}

} // namespace engine::physics::testing
