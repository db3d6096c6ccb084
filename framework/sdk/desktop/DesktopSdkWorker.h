#pragma once

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <map>
#include <mutex>
#include <thread>
#include <utility>

namespace PkTools {

// The desktop SDK's own thread: runs posted tasks in due order, as the real SDK calls back from its threads.
class DesktopSdkWorker {
public:
    using Clock = std::chrono::steady_clock;

    DesktopSdkWorker();
    ~DesktopSdkWorker();
    DesktopSdkWorker(const DesktopSdkWorker&) = delete;
    DesktopSdkWorker& operator=(const DesktopSdkWorker&) = delete;

    // Any thread. Tasks due at the same time run in the order posted.
    void post(std::function<void()> task, std::chrono::milliseconds delay = std::chrono::milliseconds(0));
    // Ends the thread; tasks not yet run are dropped.
    void stop();

private:
    void run();
    bool waitForDueTask(std::unique_lock<std::mutex>& held);
    static void runGuarded(std::function<void()> task);

    std::mutex lock;
    std::condition_variable wake;
    // Keyed by due time, then by post order.
    std::map<std::pair<Clock::time_point, std::uint64_t>, std::function<void()>> tasks;
    std::uint64_t posted = 0;
    bool stopping = false;
    std::thread thread;
};

} // namespace PkTools
