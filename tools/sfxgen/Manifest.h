#pragma once

#include <optional>
#include <string>
#include <vector>

#include "ManifestEntry.h"

namespace sfxgen {

// Reads assets/sounds/manifest.json: {"sounds": {"<id>": {"file": ..., "loop": ..., "volume": ...}}}.
class Manifest {
public:
    static std::optional<std::vector<ManifestEntry>> parse(const std::string& text);
    static std::optional<std::vector<ManifestEntry>> load(const std::string& path);
};

} // namespace sfxgen
