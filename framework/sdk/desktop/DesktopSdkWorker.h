#pragma once

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <thread>
#include <utility>

namespace PkTools {

// The desktop SDK's own thread: runs posted tasks in due order, as the real SDK calls back from its threads.
class DesktopSdkWorker {
public:
    using Clock = std::chrono::steady_clock;

    // An inline worker runs every task at once on the posting thread, ignoring delays: headless
    // runs use it so that the SDK answers on the same frame every time (replays stay exact).
    explicit DesktopSdkWorker(bool runInline = false);
    ~DesktopSdkWorker();
    DesktopSdkWorker(const DesktopSdkWorker&) = delete;
    DesktopSdkWorker& operator=(const DesktopSdkWorker&) = delete;

    // Any thread. Tasks due at the same time run in the order posted.
    void post(std::function<void()> task, std::chrono::milliseconds delay = std::chrono::milliseconds(0));
    // Ends the thread; tasks not yet run are dropped. A task may stop (or destroy) its own worker.
    void stop();

private:
    // Shared with the thread, so that the thread outlives a worker destroyed by one of its own tasks.
    struct State {
        std::mutex lock;
        std::condition_variable wake;
        // Keyed by due time, then by post order.
        std::map<std::pair<Clock::time_point, std::uint64_t>, std::function<void()>> tasks;
        std::uint64_t posted = 0;
        bool stopping = false;
    };

    static void run(const std::shared_ptr<State>& state);
    static bool waitForDueTask(State& state, std::unique_lock<std::mutex>& held);
    static void runGuarded(std::function<void()> task);

    std::shared_ptr<State> state;
    bool runInline = false;
    std::thread thread;
};

} // namespace PkTools
