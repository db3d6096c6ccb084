#pragma once
// Published on the event bus after every change of the energy value.
#include <cstdint>

namespace PkTools {

struct EnergyChangeEvent {
    std::int32_t value = 0; // the energy after the change
};

} // namespace PkTools
