/*
 * Starts the energy record at the configured value, with timer and offline stamp at 0.
 */
#include "framework/save/SavePlayerEnergy.h"

#include "framework/core/ConfigPlayerEnergy.h"

namespace PkTools {

SavePlayerEnergy::SavePlayerEnergy(const ConfigPlayerEnergy& config) : energy(config.initEnergy) {}

} // namespace PkTools
