#pragma once
// eggclimb trial-chunk TEMPLATE --seeds N [--autoplay=naive]: the autoplay player tries one
// chunk, placed after a starter, headless on seeds 1..N in this process; prints each try and
// the pass rate. Exit 0 once every try ran (whatever the rate), 2 when the chunk does not exist.
#include "app/AppOptions.h"
#include "app/AssetLocator.h"

#include <iosfwd>
#include <string>

namespace app {

struct TrialOutcome {
    bool passed = false;
    std::string reason; // "passed", "hit", "time"
    double gameSeconds = 0;
};

// One try on one seed; nullopt-like `reason` "missing" when the template is not there.
TrialOutcome tryChunk(const AppOptions& options, const AssetPaths& assets, const std::string& templateId,
                      std::uint32_t seed);

int runTrialChunk(const AppOptions& options, const AssetPaths& assets, const std::string& templateId,
                  std::ostream& out);

} // namespace app
