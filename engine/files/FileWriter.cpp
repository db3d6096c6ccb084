/*
 * Moves file writes to a worker thread and brings the results back to the main thread. Requests
 * pass through queue_ to the worker, which puts its results in finished_; report() then takes
 * these and updates the outcomes, failure streaks and log hold. The mutex covers the queues and
 * flags, while the outcome and streak maps have no lock and must stay on the main thread.
 */
#include "engine/files/FileWriter.h"

#include "engine/files/AtomicFile.h"
#include "engine/log/Log.h"
#include "engine/log/LogSetup.h"

#include <algorithm>
#include <cerrno>

namespace engine {

FileWriter::~FileWriter() {
    // Writes what is queued, then logs whatever is still unreported (repeated failures with their
    // count). Nothing of that may end the program from a destructor.
    try {
        {
            // Set under the mutex so that the worker cannot check the flag, miss the change and
            // then sleep through the notification.
            std::unique_lock lock(mutex_);
            stopping_ = true;
        }
        wake_.notify_all();
        if (worker_.joinable()) worker_.join();
        report();
        // endStreak erases the entry it is given, which is what ends this loop.
        while (!streaks_.empty())
            endStreak(streaks_.begin()->first);
    } catch (...) {
    }
}

std::uint64_t FileWriter::write(std::filesystem::path path, std::string bytes, Options options) {
    std::unique_lock lock(mutex_);
    const std::uint64_t ticket = nextTicket_++;
    // Only waiting requests are searched. One the worker has already taken is out of the queue, so
    // a newer write of that path is queued behind it.
    const auto waiting =
        std::find_if(queue_.begin(), queue_.end(), [&](const Request& r) { return r.path == path; });
    if (waiting != queue_.end()) {
        // The merged write flushes if either request asked for it. It keeps the old place in the
        // queue but takes the new ticket: writing A, B, A leaves A with ticket 3, then B with
        // ticket 2.
        options.flush = options.flush || waiting->options.flush;
        waiting->bytes = std::move(bytes);
        waiting->options = std::move(options);
        waiting->ticket = ticket;
        return ticket;
    }
    queue_.push_back(Request{std::move(path), std::move(bytes), std::move(options), ticket});
    if (!worker_.joinable()) worker_ = std::thread([this] { run(); });
    lock.unlock();
    wake_.notify_one();
    return ticket;
}

void FileWriter::run() {
    std::unique_lock lock(mutex_);
    for (;;) {
        wake_.wait(lock, [&] { return stopping_ || !queue_.empty(); });
        // Stopping alone does not end the loop; the queue is drained first.
        if (queue_.empty()) return; // stopping, and everything is written
        Request request = std::move(queue_.front());
        queue_.pop_front();
        // Marks the request that is now in neither queue_ nor finished_; without it finish() could
        // return while the file is still being written.
        busy_ = true;
        lock.unlock();
        Outcome outcome;
        outcome.ticket = request.ticket;
        outcome.ok = AtomicFile::replaceFile(request.path, request.bytes, request.options.flush,
                                             &outcome.error, &outcome.errorNumber);
        request.bytes.clear();
        lock.lock();
        // Stored before busy_ is cleared, under the same lock, so the report() that follows the
        // wait in finish() finds this result.
        finished_.push_back(Finished{std::move(request), std::move(outcome)});
        busy_ = false;
        if (queue_.empty()) idle_.notify_all();
    }
}

void FileWriter::finish() {
    {
        std::unique_lock lock(mutex_);
        idle_.wait(lock, [&] { return queue_.empty() && !busy_; });
    }
    // Called after the lock is released, because report() locks the same non-recursive mutex.
    report();
}

void FileWriter::report() {
    std::vector<Finished> done;
    {
        std::unique_lock lock(mutex_);
        // Swapped out so that the logging in record() does not hold up the worker.
        done.swap(finished_);
    }
    for (const Finished& d : done)
        record(d);
}

FileWriter::Problem FileWriter::classify(int errorNumber) {
    switch (errorNumber) {
    case 0:
        return Problem::None;
    case ENOSPC:
    case EDQUOT:
    case EFBIG:
        return Problem::NoSpace;
    case EROFS:
    case EACCES:
    case EPERM:
        return Problem::NotWritable;
    default:
        return Problem::Other;
    }
}

void FileWriter::record(const Finished& d) {
    const std::filesystem::path& path = d.request.path;
    outcomes_[path] = d.outcome;
    if (d.outcome.ok) {
        // Resumed first, so that the lines logged below can reach the file again. A success of any
        // path is enough.
        if (logHeld_) {
            logHeld_ = false;
            log::LogSetup::resumeFile();
        }
        endStreak(path);
        if (!d.request.options.doneLine.empty()) log::info(d.request.options.doneLine);
        return;
    }
    const auto streak = streaks_.find(path);
    // Three ENOSPC failures in a row log the first at once and leave repeats at 2; the next
    // success or different errno then logs "2 more time(s)".
    if (streak != streaks_.end() && streak->second.errorNumber == d.outcome.errorNumber) {
        ++streak->second.repeats;
    } else {
        endStreak(path);
        streaks_[path] = Streak{d.outcome.errorNumber, 0, d.request.options.failLine};
        log::error("{0}: {1}", d.request.options.failLine, d.outcome.error);
    }
    if (classify(d.outcome.errorNumber) == Problem::NoSpace && !logHeld_) {
        // The saves come first: the log must not take the space a save needs.
        logHeld_ = true;
        log::LogSetup::holdFile("no space left for the saves");
    }
}

void FileWriter::endStreak(const std::filesystem::path& path) {
    const auto streak = streaks_.find(path);
    if (streak == streaks_.end()) return;
    if (streak->second.repeats > 0)
        log::error("{0}: the same failure happened {1} more time(s)", streak->second.failLine,
                   streak->second.repeats);
    streaks_.erase(streak);
}

// The pointer leads into the map, so a later report() for the same path changes what it shows.
const FileWriter::Outcome* FileWriter::outcome(const std::filesystem::path& path) const {
    const auto found = outcomes_.find(path);
    return found == outcomes_.end() ? nullptr : &found->second;
}

std::optional<bool> FileWriter::lastWritesOk() const {
    if (outcomes_.empty()) return std::nullopt;
    return problem() == Problem::None;
}

FileWriter::Problem FileWriter::problem() const {
    Problem worst = Problem::None;
    for (const auto& [path, outcome] : outcomes_) {
        if (outcome.ok) continue;
        const Problem p = classify(outcome.errorNumber);
        // NoSpace outranks the rest; otherwise the first failure in path order stays. With EACCES
        // on one file and ENOSPC on another, the result is NoSpace.
        if (worst == Problem::None || p == Problem::NoSpace) worst = p;
    }
    return worst;
}

} // namespace engine
