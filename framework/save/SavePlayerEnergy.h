#pragma once
// The energy state inside the framework save.
#include <cstdint>

namespace PkTools {

class ConfigPlayerEnergy;

class SavePlayerEnergy {
public:
    SavePlayerEnergy() = default;
    // A new record: energy at the configured start value.
    explicit SavePlayerEnergy(const ConfigPlayerEnergy& config);

    std::int32_t energy = 0;
    float saveTimer = 0;               // seconds toward the next unit
    std::int64_t offlineTimeStamp = 0; // UTC seconds since 1970 at the last save

    bool operator==(const SavePlayerEnergy&) const = default;
};

} // namespace PkTools
