#pragma once
// Weak handles: a slot index plus a generation. Generation 0 means empty;
// a handle whose generation no longer matches its slot reads as empty.
#include <cstdint>
#include <functional>

namespace engine {

struct ObjectId {
    std::uint32_t index = 0;
    std::uint32_t generation = 0;
    constexpr bool empty() const { return generation == 0; }
    constexpr explicit operator bool() const { return generation != 0; }
    constexpr bool operator==(const ObjectId&) const = default;
    constexpr std::uint64_t key() const { return (std::uint64_t(generation) << 32) | index; }
};

struct ComponentId {
    std::uint32_t index = 0;
    std::uint32_t generation = 0;
    constexpr bool empty() const { return generation == 0; }
    constexpr explicit operator bool() const { return generation != 0; }
    constexpr bool operator==(const ComponentId&) const = default;
};

} // namespace engine
