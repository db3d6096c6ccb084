#pragma once
// Where log lines go: a size-bounded, rotating file in the data directory and, on request,
// stderr. Call configure() once at start-up, before other threads log; until then lines go
// to spdlog's default console logger.
#include <cstddef>
#include <filesystem>
#include <string>

namespace engine::log {

class LogSetup {
public:
    static constexpr const char* fileName = "eggclimb.log";

    struct Settings {
        std::filesystem::path dataDir; // empty: no log file
        bool toStderr = false;
        // The game logs several lines every frame, so the file must stay bounded: at most
        // maxFileBytes * (1 + maxFiles) bytes on disk in all.
        std::size_t maxFileBytes = 4 * 1024 * 1024;
        std::size_t maxFiles = 2; // rotated copies kept beside the current file
        // A worker thread formats and writes the lines, so the frame never waits for the disk
        // (a synchronous rotation stalls for over a millisecond). When its queue is full the
        // oldest lines are dropped rather than the frame blocked.
        bool asynchronous = true;
        std::size_t queueLines = 4096;
    };

    // False when the log file could not be opened; the lines then go to stderr.
    static bool configure(const std::filesystem::path& dataDir, bool toStderr);
    static bool configure(const Settings& settings);
    // Pushes buffered lines to the file (the file is also flushed every second and on errors).
    static void flush();
    // Stops writing the log file (lines are counted and dropped), so that a full disk keeps its
    // space for the saves; says so once on stderr. resumeFile() writes the count and goes on.
    // The file holds itself too when it cannot be written for lack of space.
    static void holdFile(const std::string& reason);
    static void resumeFile();
    static bool fileHeld();
    // Writes every queued line, closes the file and sends later lines to stderr.
    static void shutdown();
};

} // namespace engine::log
