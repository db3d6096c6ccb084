/*
 * Carries callbacks from other threads to the thread that built the queue. Push appends under the
 * lock; drain takes one action at a time from the front and runs it with exceptions caught, until
 * the queue is empty or the cap is reached.
 */
#include "framework/sdk/MainThreadQueue.h"

#include "engine/log/Log.h"

#include <exception>
#include <utility>

namespace PkTools {

MainThreadQueue::MainThreadQueue() : owner(std::this_thread::get_id()) {}

void MainThreadQueue::Push(std::function<void()> action) {
    // An empty std::function would throw when run, so it is refused here, where it is pushed.
    if (!action) {
        engine::log::error("[PkSDK] empty callback pushed to the main-thread queue, ignored");
        return;
    }
    std::lock_guard guard(lock);
    queue.push_back(std::move(action));
}

std::size_t MainThreadQueue::drain() {
    if (!isOwnerThread()) {
        engine::log::error("[PkSDK] the main-thread queue was drained from another thread, ignored");
        return 0;
    }
    std::size_t ran = 0;
    while (ran < kMaxActionsPerDrain) {
        std::optional<std::function<void()>> action = takeOldest();
        if (!action) return ran;
        runGuarded(*action);
        ++ran;
    }
    // Reached only when the full cap has run; actions still queued keep their order.
    engine::log::error("[PkSDK] {0} callbacks in one frame, the rest runs next frame", ran);
    return ran;
}

bool MainThreadQueue::isOwnerThread() const {
    return std::this_thread::get_id() == owner;
}

// Other threads may push or drain right after the lock is released, so the result is only a
// snapshot.
std::size_t MainThreadQueue::size() const {
    std::lock_guard guard(lock);
    return queue.size();
}

// The empty check and the removal share one lock. The action is moved out and run later because
// the mutex is not recursive: an action that pushes would otherwise deadlock.
std::optional<std::function<void()>> MainThreadQueue::takeOldest() {
    std::lock_guard guard(lock);
    if (queue.empty()) return std::nullopt;
    std::function<void()> action = std::move(queue.front());
    queue.pop_front();
    return action;
}

void MainThreadQueue::runGuarded(const std::function<void()>& action) {
    // A throwing game handler must not take the frame loop down with it.
    try {
        action();
    } catch (const std::exception& e) {
        engine::log::error("[PkSDK] a queued callback failed: {0}", e.what());
    } catch (...) {
        engine::log::error("[PkSDK] a queued callback failed");
    }
}

} // namespace PkTools
