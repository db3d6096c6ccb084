#pragma once
#include <optional>
#include <string>

namespace engine::animation {

// A public component method called by name, as bound in assets (animation events, button click lists).
struct MethodCall {
    // Object path relative to the owner ("" = the owner itself, "a/b" = child b of child a).
    std::string targetPath;
    std::string method;
    std::optional<int> argument;

    bool operator==(const MethodCall&) const = default;
};

} // namespace engine::animation
