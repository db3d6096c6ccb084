#pragma once
#include <cstddef>
#include <span>
#include <string>
#include <string_view>

namespace engine::animation {

// A view of a layer's current state; the strings live in the controller, which outlives the runtime's calls.
struct AnimatorStateInfo {
    std::size_t layer = 0;
    std::string_view name; // empty when there is no such layer
    float normalizedTime = 0.0F;
    float length = 0.0F; // clip length in seconds at speed 1
    float speed = 1.0F;
    bool loop = false;
    std::span<const std::string> behaviours;

    bool isValid() const { return !name.empty(); }
};

} // namespace engine::animation
