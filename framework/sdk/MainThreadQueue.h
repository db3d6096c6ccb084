#pragma once

#include <cstddef>
#include <deque>
#include <functional>
#include <mutex>
#include <optional>
#include <thread>

namespace PkTools {

// Hands actions from SDK threads to the main thread: any thread pushes, the owning thread drains once
// per frame. One lock guards the queue; each action runs after the lock is released, so an action may
// push further actions, which run in the same drain.
class MainThreadQueue {
public:
    // A drain stops after this many actions so that an action re-queuing itself cannot freeze the frame;
    // the rest waits for the next drain.
    static constexpr std::size_t kMaxActionsPerDrain = 100000;

    // The constructing thread becomes the owner, the one allowed to drain.
    MainThreadQueue();

    void Push(std::function<void()> action);
    // Runs the queued actions, oldest first; returns how many ran.
    std::size_t drain();

    bool isOwnerThread() const;
    std::size_t size() const;

private:
    std::optional<std::function<void()>> takeOldest();
    static void runGuarded(const std::function<void()>& action);

    mutable std::mutex lock;
    std::deque<std::function<void()>> queue;
    const std::thread::id owner;
};

} // namespace PkTools
