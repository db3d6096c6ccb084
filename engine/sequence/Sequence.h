#pragma once
// Timed sequences as C++20 coroutines:
//
//   engine::Sequence Game::canCamera() {
//       co_await engine::wait(0.5f);   // seconds of game time
//       canFollow = true;
//   }
//   startSequence(canCamera());
//
// The first step runs at once inside startSequence; later steps run in the frame's
// sequence phase once their wait has passed. co_await nextFrame() waits one frame.
#include <coroutine>
#include <cstdint>
#include <exception>
#include <utility>

namespace engine {

struct SequenceHandle {
    std::uint64_t id = 0;
    explicit operator bool() const { return id != 0; }
};

struct WaitRequest {
    enum class Kind { None, GameSeconds, RealSeconds, Frames } kind = Kind::None;
    float amount = 0;
};

class Sequence {
public:
    struct promise_type {
        WaitRequest wait;
        Sequence get_return_object() {
            return Sequence(std::coroutine_handle<promise_type>::from_promise(*this));
        }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() noexcept {}
        void unhandled_exception() noexcept { std::terminate(); }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Sequence() = default;
    explicit Sequence(Handle h) : handle_(h) {}
    Sequence(Sequence&& o) noexcept : handle_(std::exchange(o.handle_, {})) {}
    Sequence& operator=(Sequence&& o) noexcept {
        if (this != &o) {
            reset();
            handle_ = std::exchange(o.handle_, {});
        }
        return *this;
    }
    Sequence(const Sequence&) = delete;
    Sequence& operator=(const Sequence&) = delete;
    ~Sequence() { reset(); }

    // Hands the coroutine over to the scheduler.
    Handle release() { return std::exchange(handle_, {}); }
    bool valid() const { return static_cast<bool>(handle_); }

private:
    void reset() {
        if (handle_) handle_.destroy();
        handle_ = {};
    }
    Handle handle_{};
};

struct WaitAwaiter {
    WaitRequest request;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Sequence::Handle h) const noexcept { h.promise().wait = request; }
    void await_resume() const noexcept {}
};

// Waits the given seconds of game time (stops while the time scale is 0).
inline WaitAwaiter wait(float seconds) {
    return {{WaitRequest::Kind::GameSeconds, seconds}};
}
// Waits the given seconds of real (unscaled) time.
inline WaitAwaiter waitRealtime(float seconds) {
    return {{WaitRequest::Kind::RealSeconds, seconds}};
}
// Waits until the next frame.
inline WaitAwaiter nextFrame() {
    return {{WaitRequest::Kind::Frames, 1}};
}

} // namespace engine
