#pragma once
// Timed routines as C++20 coroutines. A routine is owned by a behaviour and waits between its steps
// for the next frame, for seconds of scaled time or for seconds of unscaled time:
//
//   eng::Routine Door::open() {
//       co_await eng::waitSeconds(2);
//       ...
//   }

#include <coroutine>
#include <cstdint>
#include <exception>
#include <utility>

namespace eng {

enum class WaitKind : uint8_t { NextFrame, Scaled, Unscaled };

class Routine {
public:
    struct promise_type {
        WaitKind wait = WaitKind::NextFrame;
        float seconds = 0;
        std::exception_ptr error;

        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine(Routine&& o) noexcept : h_(std::exchange(o.h_, {})) {}
    Routine& operator=(Routine&&) = delete;
    ~Routine() {
        if (h_) h_.destroy();
    }
    // Hands the coroutine over to the scheduler.
    Handle release() { return std::exchange(h_, {}); }

private:
    explicit Routine(Handle h) : h_(h) {}
    Handle h_;
};

struct Wait {
    WaitKind kind;
    float seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const noexcept {
        h.promise().wait = kind;
        h.promise().seconds = seconds;
    }
    void await_resume() const noexcept {}
};

// Resumes in the next frame, whatever the game-time scale.
inline Wait nextFrame() { return {WaitKind::NextFrame, 0}; }
// Resumes after `s` seconds of scaled game time; stands still while the scale is 0.
inline Wait waitSeconds(float s) { return {WaitKind::Scaled, s}; }
// Resumes after `s` seconds of real time.
inline Wait waitUnscaled(float s) { return {WaitKind::Unscaled, s}; }

}  // namespace eng
