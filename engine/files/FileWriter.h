#pragma once
// Writes whole files on one worker thread, so a save never costs a frame: the caller encodes,
// hands the bytes over (a few microseconds) and the worker does the atomic replace and the
// disk flush. Writes of different files keep their order; a write still waiting is replaced by
// a newer one of the same file, so only the newest record reaches the disk.
//
//     FileWriter files;
//     files.write(dir / "Game.save", bytes, {.doneLine = "saved", .failLine = "not saved"});
//     files.report(); // once a frame, on the main thread: logs, outcomes, full-disk handling
//     files.finish(); // at pause and quit: waits for everything queued, then reports
//
// Outcomes are read on the main thread only, after report(). Repeated failures of one file with
// the same cause are logged once, then once more with their count when the cause changes.
// A write that fails for lack of space pauses the log file (see LogSetup) until a write succeeds.
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <filesystem>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace engine {

class FileWriter {
public:
    struct Options {
        bool flush = true;    // data on disk before the rename
        std::string doneLine; // logged (info) when the write went through; empty: nothing
        std::string failLine; // start of the error line, followed by ": " and the reason
    };
    struct Outcome {
        bool ok = true;
        int errorNumber = 0; // errno of the failure
        std::string error;
        std::uint64_t ticket = 0; // of the newest request this write carried
    };
    enum class Problem { None, NoSpace, NotWritable, Other };

    FileWriter() = default;
    ~FileWriter(); // writes what is queued first
    FileWriter(const FileWriter&) = delete;
    FileWriter& operator=(const FileWriter&) = delete;

    // Queues the write and returns its ticket (increasing from 1).
    std::uint64_t write(std::filesystem::path path, std::string bytes, Options options);
    // Main thread: logs and records the writes finished since the last call.
    void report();
    // Main thread: waits until every queued write is done, then reports.
    void finish();

    // The last reported outcome for `path`, or nothing yet.
    const Outcome* outcome(const std::filesystem::path& path) const;
    // Whether the newest reported write of every file went through; nothing before the first write.
    std::optional<bool> lastWritesOk() const;
    // The reason the newest write of some file failed, None while every file's newest write went through.
    Problem problem() const;
    static Problem classify(int errorNumber);

private:
    struct Request {
        std::filesystem::path path;
        std::string bytes;
        Options options;
        std::uint64_t ticket = 0;
    };
    struct Finished {
        Request request;
        Outcome outcome;
    };
    // Failures of one file with one cause, logged once.
    struct Streak {
        int errorNumber = 0;
        int repeats = 0;
        std::string failLine;
    };

    void run();
    void record(const Finished& done);
    void endStreak(const std::filesystem::path& path);

    std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable idle_;
    std::deque<Request> queue_;
    std::vector<Finished> finished_;
    bool busy_ = false;
    bool stopping_ = false;
    std::uint64_t nextTicket_ = 1;
    std::thread worker_; // started by the first write

    // Main thread only.
    std::map<std::filesystem::path, Outcome> outcomes_;
    std::map<std::filesystem::path, Streak> streaks_;
    bool logHeld_ = false;
};

} // namespace engine
