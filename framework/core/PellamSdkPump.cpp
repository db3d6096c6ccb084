/*
 * Forwards the engine's pre-update step to the SDK instance's Drain.
 */
#include "framework/core/PellamSdkPump.h"

#include "framework/sdk/PellamSDK.h"

namespace PkTools {

void PellamSdkPump::beforeUpdate(engine::Engine&) {
    PellamSDK::GetInstance().Drain();
}

} // namespace PkTools
