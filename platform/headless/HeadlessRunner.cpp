/*
 * Drives the engine through a fixed number of frames, or fewer when it asks to quit. Input from
 * the script and from inputSource passes through one InputTarget, whose observer writes it to the
 * recording as it is delivered. Each pass feeds input, calls the hooks, runs the engine's frame
 * and stores the wall time. The summary is built while the engine is still up; shutdown follows,
 * and only then is the save result added.
 */
#include "platform/headless/HeadlessRunner.h"

#include "engine/core/Engine.h"
#include "engine/log/Log.h"
#include "platform/headless/ObjectLocator.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <fstream>

namespace platform {

nlohmann::ordered_json HeadlessRunner::run(engine::Engine& engine, const HeadlessOptions& options,
                                           const SummaryFiller& fillSummary) {
    long frames = options.frames;
    // Rounded, not cut off: 1/120 as a float is slightly too large, so 10 seconds give just under
    // 1200, which truncation would turn into 1199.
    if (options.seconds) frames = static_cast<long>(std::llround(*options.seconds / options.delta));
    std::ofstream record;
    if (!options.recordFile.empty()) {
        record.open(options.recordFile);
        if (!record) engine::log::error("Cannot write the recording {0}", options.recordFile);
        // The header defaults to null, and indexing an array or a string by key would throw, so
        // anything but an object is replaced. Seed and delta are set afterwards and win over
        // fields of the same name.
        nlohmann::json header =
            options.recordHeader.is_object() ? options.recordHeader : nlohmann::json::object();
        header["seed"] = options.seed;
        header["delta"] = options.delta;
        record << header.dump() << '\n';
    }
    FrameWallTimes frameTimes;
    frameTimes.reserve(static_cast<std::size_t>(std::max(frames, 0L)));
    const InputTarget target{engine.input(),
                             options.keys,
                             options.devKeys,
                             [&engine](bool p) { engine.pause(p); },
                             [&record, &engine](const InputEvent& e) {
                                 if (!record) return;
                                 InputEvent at = e;
                                 // Stamped with the engine's own count, so events from inputSource
                                 // need no frame number of their own.
                                 at.frame = engine.time().frameCount();
                                 record << ScriptedInput::toJsonLine(at) << '\n';
                             },
                             objectLocator(engine)};
    const auto start = std::chrono::steady_clock::now();
    auto frameStart = start;
    std::size_t cursor = 0;
    std::size_t deltaCursor = 0;
    float delta = options.delta;
    for (long f = 0; f < frames && !engine.quitRequested(); ++f) {
        // Entries must be in rising frame order, as the loop stops at the first later one. With
        // {0, 0.01} and {5, 0.02}, frames 0 to 4 last 0.01 and later ones 0.02.
        while (deltaCursor < options.deltaChanges.size() && options.deltaChanges[deltaCursor].first <= f)
            delta = options.deltaChanges[deltaCursor++].second;
        engine.input().beginFrame();
        ScriptedInput::feed(options.input, cursor, f, target);
        if (options.inputSource) options.inputSource(engine, target);
        if (options.beforeFrame) options.beforeFrame(engine, f);
        engine.frame(delta);
        const auto frameEnd = std::chrono::steady_clock::now();
        // Measured from one frame's end to the next, so input delivery and the hooks count as well
        // as the engine's frame.
        frameTimes.add(std::chrono::duration<double, std::milli>(frameEnd - frameStart).count());
        frameStart = frameEnd;
    }
    const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    if (record) record << nlohmann::json{{"frames", engine.time().frameCount()}}.dump() << '\n';
    auto summary = summarize(engine, options.seed, wall, fillSummary, &frameTimes);
    engine.shutdown();
    // After the final writes at quit; null when nothing was written.
    const std::optional<bool> saved = engine.files().lastWritesOk();
    summary["lastSaveOk"] = saved ? nlohmann::ordered_json(*saved) : nlohmann::ordered_json(nullptr);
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
    // Called last, so it can add to the fields above or replace them.
    if (fillSummary) fillSummary(engine, summary);
    return summary;
}

} // namespace platform
