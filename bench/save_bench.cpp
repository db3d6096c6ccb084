// Save file codec speed. Goal: a save without the disk flush under 20 µs; the disk write itself is
// the platform's cost and is not measured here.
#include "game/save/NrbfReader.h"
#include "game/save/NrbfWriter.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

// Both benchmarks work on this one record, so their byte rates refer to the same file contents.
game::PlayerData sampleRecord() {
    return game::PlayerData{.highscore = 48210,
                            .mostEggs = 15873,
                            .gold = 2304,
                            .eggs = 96,
                            .tutorialCounter = 3,
                            .CanAD = true,
                            .rootSensibility = 0.015f,
                            .skinCap = true,
                            .skinBald = true};
}

void encodePlayerData(benchmark::State& state) {
    const game::PlayerData record = sampleRecord();
    std::size_t bytes = 0;
    for (auto _ : state) {
        std::string file = game::encodePlayerData(record);
        // Summing the sizes gives the rate in bytes of encoded file, not bytes of the in-memory
        // struct.
        bytes += file.size();
        // Makes the encoded string count as used, so the optimizer cannot drop the work being
        // timed.
        benchmark::DoNotOptimize(file.data());
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(bytes));
}
BENCHMARK(encodePlayerData);

void decodePlayerData(benchmark::State& state) {
    // Encoded once, ahead of the timed loop, so the decode figure contains no encoding time.
    const std::string file = game::encodePlayerData(sampleRecord());
    for (auto _ : state) {
        std::optional<game::PlayerData> record = game::decodePlayerData(file);
        benchmark::DoNotOptimize(record);
    }
    // The input is the same on each pass, so 1000 passes over a 300-byte file count as 300,000
    // bytes.
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * file.size()));
}
BENCHMARK(decodePlayerData);

} // namespace

BENCHMARK_MAIN();
