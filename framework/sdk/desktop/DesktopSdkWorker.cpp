#include "framework/sdk/desktop/DesktopSdkWorker.h"

#include "engine/log/Log.h"

#include <exception>

namespace PkTools {

DesktopSdkWorker::DesktopSdkWorker() : thread([this] { run(); }) {}

DesktopSdkWorker::~DesktopSdkWorker() { stop(); }

void DesktopSdkWorker::post(std::function<void()> task, std::chrono::milliseconds delay) {
    if (!task) return;
    {
        std::lock_guard guard(lock);
        if (stopping) {
            engine::log::info("[DesktopSdk] stopped, a callback was dropped");
            return;
        }
        tasks.emplace(std::make_pair(Clock::now() + delay, posted++), std::move(task));
    }
    wake.notify_one();
}

void DesktopSdkWorker::stop() {
    decltype(tasks) dropped;
    {
        std::lock_guard guard(lock);
        stopping = true;
        dropped.swap(tasks);
    }
    wake.notify_one();
    if (!thread.joinable()) return;
    // A task may drop the last owner of the SDK; a thread cannot join itself.
    if (thread.get_id() == std::this_thread::get_id())
        thread.detach();
    else
        thread.join();
}

void DesktopSdkWorker::run() {
    std::unique_lock held(lock);
    while (waitForDueTask(held)) {
        auto first = tasks.begin();
        std::function<void()> task = std::move(first->second);
        tasks.erase(first);
        held.unlock();
        runGuarded(std::move(task));
        held.lock();
    }
}

void DesktopSdkWorker::runGuarded(std::function<void()> task) {
    // The task and what it holds are released here, outside the lock.
    try {
        task();
    } catch (const std::exception& e) {
        engine::log::error("[DesktopSdk] a callback failed: {0}", e.what());
    }
}

bool DesktopSdkWorker::waitForDueTask(std::unique_lock<std::mutex>& held) {
    while (!stopping) {
        if (tasks.empty()) {
            wake.wait(held);
        } else if (tasks.begin()->first.first > Clock::now()) {
            wake.wait_until(held, tasks.begin()->first.first);
        } else {
            return true;
        }
    }
    return false;
}

} // namespace PkTools
