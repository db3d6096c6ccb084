#include "platform/headless/HeadlessRunner.h"

#include "engine/core/Engine.h"
#include "engine/log/Log.h"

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
    const auto start = std::chrono::steady_clock::now();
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
    }
    const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    auto summary = summarize(engine, options.seed, wall, fillSummary);
    engine.shutdown();
    // After the final writes at quit; null when nothing was written.
    const std::optional<bool> saved = engine.files().lastWritesOk();
    summary["lastSaveOk"] = saved ? nlohmann::ordered_json(*saved) : nlohmann::ordered_json(nullptr);
    return summary;
}

nlohmann::ordered_json HeadlessRunner::summarize(engine::Engine& engine, std::uint32_t seed,
                                                 double wallSeconds, const SummaryFiller& fillSummary) {
    nlohmann::ordered_json summary;
    summary["frames"] = engine.time().frameCount();
    summary["gameSeconds"] = std::round(engine.time().timeAsDouble() * 1000) / 1000;
    summary["wallSeconds"] = std::round(wallSeconds * 1000) / 1000;
    summary["seed"] = seed;
    if (fillSummary) fillSummary(engine, summary);
    return summary;
}

} // namespace platform
