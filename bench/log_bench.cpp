// Cost of the per-frame log lines on the thread that writes them: the game writes several
// lines every frame (about 600 a second at 120 fps) into the rotating log file.
// Each iteration writes 4 lines, as a busy frame does. "max_us" is the slowest iteration,
// which includes the occasional buffer write-out and file rotation.
#include "engine/log/Log.h"
#include "engine/log/LogSetup.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <string>
#include <thread>
#include <unistd.h>

namespace {

std::filesystem::path benchDirectory() {
    return std::filesystem::temp_directory_path() / ("eggclimb-log-bench-" + std::to_string(::getpid()));
}

void configure(bool asynchronous) {
    engine::log::LogSetup::Settings settings; // the game's file size and rotation
    settings.dataDir = benchDirectory();
    settings.asynchronous = asynchronous;
    engine::log::LogSetup::configure(settings);
}

void writeFrameLines(int frame) {
    engine::log::info("体力:{0}", frame % 5);
    engine::log::info("chunk {0} placed at {1}", frame, frame * 12.5f);
    engine::log::info("加载PlayerPref存档");
    engine::log::info("score {0} eggs {1} coins {2}", frame * 5, frame, frame / 3);
}

void runFrames(benchmark::State& state, bool asynchronous) {
    configure(asynchronous);
    int frame = 0;
    double slowest = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        writeFrameLines(frame++);
        const std::chrono::duration<double, std::micro> took = std::chrono::steady_clock::now() - start;
        slowest = std::max(slowest, took.count());
    }
    engine::log::LogSetup::shutdown();
    state.SetItemsProcessed(state.iterations() * 4);
    state.counters["max_us"] = slowest;
    state.counters["ns_per_line"] =
        benchmark::Counter(static_cast<double>(state.iterations() * 4),
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

void BM_LogFrameSynchronous(benchmark::State& state) {
    runFrames(state, false);
}

void BM_LogFrameAsynchronous(benchmark::State& state) {
    runFrames(state, true);
}

// The same lines at the game's real pace leave the writer thread time to drain its queue,
// so an asynchronous logger pays its wake-up on every line; measure that too. 20000 frames
// fill the 4 MiB file once, so the slowest frame includes a rotation.
void BM_LogFramePaced(benchmark::State& state) {
    const bool asynchronous = state.range(0) != 0;
    configure(asynchronous);
    int frame = 0;
    double slowest = 0;
    double total = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        writeFrameLines(frame++);
        const std::chrono::duration<double, std::micro> took = std::chrono::steady_clock::now() - start;
        slowest = std::max(slowest, took.count());
        total += took.count();
        state.PauseTiming();
        std::this_thread::sleep_for(std::chrono::microseconds(200));
        state.ResumeTiming();
    }
    engine::log::LogSetup::shutdown();
    state.counters["max_us"] = slowest;
    state.counters["us_per_frame"] = total / static_cast<double>(state.iterations());
}

} // namespace

BENCHMARK(BM_LogFrameSynchronous);
BENCHMARK(BM_LogFrameAsynchronous);
BENCHMARK(BM_LogFramePaced)->Arg(0)->Arg(1)->ArgName("async")->Iterations(20000);

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    std::error_code ignored;
    std::filesystem::remove_all(benchDirectory(), ignored);
    return 0;
}
