#include "platform/headless/HeadlessRunner.h"

#include "engine/core/Engine.h"
#include "engine/log/Log.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <fstream>

namespace platform {

nlohmann::ordered_json HeadlessRunner::run(engine::Engine& engine, const HeadlessOptions& options,
                                           const SummaryFiller& fillSummary) {
    long frames = options.frames;
    if (options.seconds) frames = static_cast<long>(std::llround(*options.seconds / options.delta));
    std::ofstream record;
    if (!options.recordFile.empty()) {
        record.open(options.recordFile);
        if (!record) engine::log::error("Cannot write the recording {0}", options.recordFile);
        record << nlohmann::json{{"seed", options.seed}, {"delta", options.delta}}.dump() << '\n';
    }
    FrameWallTimes frameTimes;
    frameTimes.reserve(static_cast<std::size_t>(std::max(frames, 0L)));
    const auto start = std::chrono::steady_clock::now();
    auto frameStart = start;
    std::size_t cursor = 0;
    std::size_t deltaCursor = 0;
    float delta = options.delta;
    for (long f = 0; f < frames && !engine.quitRequested(); ++f) {
        while (deltaCursor < options.deltaChanges.size() && options.deltaChanges[deltaCursor].first <= f)
            delta = options.deltaChanges[deltaCursor++].second;
        engine.input().beginFrame();
        const std::size_t first = cursor;
        ScriptedInput::feed(options.input, cursor, f, engine.input());
        if (record)
            for (std::size_t i = first; i < cursor; ++i)
                record << ScriptedInput::toJsonLine(options.input[i]) << '\n';
        if (options.beforeFrame) options.beforeFrame(engine, f);
        engine.frame(delta);
        const auto frameEnd = std::chrono::steady_clock::now();
        frameTimes.add(std::chrono::duration<double, std::milli>(frameEnd - frameStart).count());
        frameStart = frameEnd;
    }
    const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    auto summary = summarize(engine, options.seed, wall, fillSummary, &frameTimes);
    engine.shutdown();
    return summary;
}

nlohmann::ordered_json HeadlessRunner::summarize(engine::Engine& engine, std::uint32_t seed,
                                                 double wallSeconds, const SummaryFiller& fillSummary,
                                                 const FrameWallTimes* frameTimes) {
    nlohmann::ordered_json summary;
    summary["frames"] = engine.time().frameCount();
    summary["gameSeconds"] = std::round(engine.time().timeAsDouble() * 1000) / 1000;
    summary["wallSeconds"] = std::round(wallSeconds * 1000) / 1000;
    if (frameTimes) summary["frameWallMs"] = frameTimes->toJson();
    summary["seed"] = seed;
    if (fillSummary) fillSummary(engine, summary);
    return summary;
}

} // namespace platform
