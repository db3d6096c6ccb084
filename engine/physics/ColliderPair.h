#pragma once
#include "engine/physics/ColliderId.h"

#include <compare>

namespace engine::physics {

// Two colliders in a fixed order (first < second) so a pair has one spelling.
struct ColliderPair {
    ColliderId first;
    ColliderId second;

    static constexpr ColliderPair of(ColliderId a, ColliderId b) {
        return a < b ? ColliderPair{a, b} : ColliderPair{b, a};
    }
    constexpr bool contains(ColliderId id) const { return first == id || second == id; }
    constexpr auto operator<=>(const ColliderPair&) const = default;
};

} // namespace engine::physics
