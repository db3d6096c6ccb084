#pragma once

#include <map>
#include <optional>
#include <string>

#include "Wave.h"

namespace sfxgen {

// Maps each sound id of the manifest to the recipe that makes it.
class SoundBank {
public:
    using Recipe = Wave (*)();
    static const std::map<std::string, Recipe>& recipes();
    static std::optional<Wave> render(const std::string& id);
};

} // namespace sfxgen
