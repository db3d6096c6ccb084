#pragma once
// eggclimb trial-chunk TEMPLATE... | all --seeds N [--autoplay=naive]: the autoplay player tries
// each chunk, placed after a starter, headless on seeds 1..N, all in this process; prints each try
// and a table of pass rates. `all` is every chunk the sequencer and the first-chunk loader place.
// Exit 0 when every chunk was passed at least once, 1 when one never was, 2 when one does not exist.
#include "app/AppOptions.h"
#include "app/AssetLocator.h"

#include <cstdint>
#include <iosfwd>
#include <string>
#include <vector>

namespace app {

struct TrialOutcome {
    bool passed = false;
    std::string reason; // "passed", "hit by <hazard>", "stuck", "time"
    double gameSeconds = 0;
};

// One try on one seed; nullopt-like `reason` "missing" when the template is not there.
TrialOutcome tryChunk(const AppOptions& options, const AssetPaths& assets, const std::string& templateId,
                      std::uint32_t seed);

int runTrialChunk(const AppOptions& options, const AssetPaths& assets,
                  const std::vector<std::string>& templates, std::ostream& out);

// The chunk templates a run can meet, as the level's fixtures list them.
std::vector<std::string> listedChunks(const AssetPaths& assets);

} // namespace app
