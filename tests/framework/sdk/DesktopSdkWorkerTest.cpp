/*
 * Checks how DesktopSdkWorker runs posted tasks on its own thread: by due time, then in post
 * order, until it is stopped or destroyed. Tests learn of progress through promises, and tasks
 * that leave a trace write to a shared Recorder.
 */
#include "framework/sdk/desktop/DesktopSdkWorker.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>
#include <future>
#include <mutex>
#include <stdexcept>
#include <string>
#include <vector>

using namespace std::chrono_literals;
using PkTools::DesktopSdkWorker;
using testing::ElementsAre;

namespace {

class Recorder {
public:
    void add(const std::string& event) {
        // Tasks add from the worker's thread while the test reads from its own; all() therefore
        // returns a copy made under the lock.
        std::lock_guard guard(lock);
        events.push_back(event);
    }
    std::vector<std::string> all() {
        std::lock_guard guard(lock);
        return events;
    }

private:
    std::mutex lock;
    std::vector<std::string> events;
};

TEST(DesktopSdkWorkerTest, RunsByDueTimeThenInPostOrder) {
    DesktopSdkWorker worker;
    Recorder recorder;
    std::promise<void> gate;
    std::promise<void> last;
    // Holds the worker until every task is posted, so the order comes from the queue and not from
    // a race with posting.
    worker.post([opened = gate.get_future().share()] { opened.wait(); });
    worker.post([&] { recorder.add("later"); }, 300ms);
    worker.post([&] { recorder.add("first"); });
    worker.post([&] { recorder.add("second"); });
    // Due 10 ms after "later", so waiting for it means that one has run.
    worker.post([&] { last.set_value(); }, 310ms);
    gate.set_value();
    last.get_future().wait();
    EXPECT_THAT(recorder.all(), ElementsAre("first", "second", "later"));
}

TEST(DesktopSdkWorkerTest, StopDropsWhatIsPendingAndWhatComesLater) {
    DesktopSdkWorker worker;
    Recorder recorder;
    worker.post([&] { recorder.add("pending"); }, 10s);
    worker.stop();
    worker.post([&] { recorder.add("after stop"); });
    worker.stop();
    EXPECT_TRUE(recorder.all().empty());
}

TEST(DesktopSdkWorkerTest, TaskMayDestroyItsOwnWorker) {
    auto worker = std::make_unique<DesktopSdkWorker>();
    std::promise<void> done;
    DesktopSdkWorker* raw = worker.get();
    // The destructor runs on the worker's own thread here, where joining that thread is
    // impossible.
    raw->post([&worker, &done] {
        worker.reset();
        done.set_value();
    });
    EXPECT_EQ(done.get_future().wait_for(10s), std::future_status::ready);
}

TEST(DesktopSdkWorkerTest, ThrowingTaskLeavesTheWorkerRunning) {
    DesktopSdkWorker worker;
    std::promise<void> done;
    worker.post([] { throw std::runtime_error("broken callback"); });
    worker.post([&] { done.set_value(); });
    EXPECT_EQ(done.get_future().wait_for(10s), std::future_status::ready);
}

} // namespace
