/*
 * Runs posted tasks on one thread, from a map sorted by due time and guarded by a single lock.
 * post adds a task and wakes the thread, run takes the earliest due one and releases the lock
 * while it executes, and stop empties the map and ends the loop. An inline worker runs tasks
 * inside post, so its map stays empty.
 */
#include "framework/sdk/desktop/DesktopSdkWorker.h"

#include "engine/log/Log.h"

#include <exception>

namespace PkTools {

DesktopSdkWorker::DesktopSdkWorker(bool runInline)
    : state(std::make_shared<State>()), runInline(runInline), thread([shared = state] { run(shared); }) {}

DesktopSdkWorker::~DesktopSdkWorker() {
    stop();
}

void DesktopSdkWorker::post(std::function<void()> task, std::chrono::milliseconds delay) {
    if (!task) return;
    if (runInline) {
        runGuarded(std::move(task));
        return;
    }
    // The task may destroy this worker as soon as the lock is released; the copy keeps the state.
    std::shared_ptr<State> shared = state;
    {
        std::lock_guard guard(shared->lock);
        if (shared->stopping) {
            engine::log::info("[DesktopSdk] stopped, a callback was dropped");
            return;
        }
        // The counter makes keys unique: two tasks due at the same instant get, say, 3 and 4, and
        // neither replaces the other.
        shared->tasks.emplace(std::make_pair(Clock::now() + delay, shared->posted++), std::move(task));
    }
    shared->wake.notify_one();
}

void DesktopSdkWorker::stop() {
    // Declared outside the locked block so that the dropped tasks are destroyed after the lock is
    // released; a destructor that calls post would otherwise lock the same mutex twice.
    decltype(state->tasks) dropped;
    {
        std::lock_guard guard(state->lock);
        state->stopping = true;
        dropped.swap(state->tasks);
    }
    state->wake.notify_one();
    if (!thread.joinable()) return;
    // A thread cannot join itself, so a task that stops its own worker detaches it; the loop then
    // ends when that task returns.
    if (thread.get_id() == std::this_thread::get_id())
        thread.detach();
    else
        thread.join();
}

void DesktopSdkWorker::run(const std::shared_ptr<State>& state) {
    std::unique_lock held(state->lock);
    while (waitForDueTask(*state, held)) {
        auto first = state->tasks.begin();
        std::function<void()> task = std::move(first->second);
        state->tasks.erase(first);
        held.unlock();
        runGuarded(std::move(task));
        held.lock();
    }
}

bool DesktopSdkWorker::waitForDueTask(State& state, std::unique_lock<std::mutex>& held) {
    while (!state.stopping) {
        if (state.tasks.empty()) {
            state.wake.wait(held);
        } else if (state.tasks.begin()->first.first > Clock::now()) {
            // An earlier task may arrive during the wait, so the loop looks at the first entry
            // again after each wake-up.
            state.wake.wait_until(held, state.tasks.begin()->first.first);
        } else {
            return true;
        }
    }
    return false;
}

void DesktopSdkWorker::runGuarded(std::function<void()> task) { // NOLINT(performance-unnecessary-value-param)
    // The task and what it holds are released here, outside the lock.
    try {
        task();
    } catch (const std::exception& e) {
        engine::log::error("[DesktopSdk] a callback failed: {0}", e.what());
    }
}

} // namespace PkTools
