#pragma once
#include <string>
#include <vector>

namespace engine::animation {

// A loaded asset, or its safe empty fallback together with the logged error lines.
template <class T> struct LoadResult {
    T value;
    std::vector<std::string> errors;

    bool ok() const { return errors.empty(); }
};

} // namespace engine::animation
