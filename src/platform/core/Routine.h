// SPDX-License-Identifier: MIT
#pragma once
// Step-wise routines as C++20 coroutines, owned by a component:
//
//     eng::Routine Foo::Blink() { co_await eng::wait(0.7f); ...; co_await eng::endOfFrame(); }
//     startRoutine(Blink());
//
// A routine runs at once up to its first co_await, then resumes only at fixed phases of the
// frame: after the per-frame steps (wait, nextFrame) or after the frame is drawn (endOfFrame).
// It dies with its component: switching the component off destroys the coroutine frame.
#include <coroutine>
#include <exception>
#include <utility>

namespace eng {

enum class WaitKind { None, Seconds, SteadySeconds, NextFrame, EndOfFrame };

class Routine {
public:
    struct promise_type {
        WaitKind kind = WaitKind::None;
        double due = 0;            // game time for Seconds, steady time for SteadySeconds
        long long frameAsked = 0;  // frame in which it waited, for NextFrame
        std::exception_ptr error;
        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle h) : h_(h) {}
    Routine(Routine&& o) noexcept : h_(std::exchange(o.h_, {})) {}
    Routine& operator=(Routine&& o) noexcept {
        if (this != &o) {
            if (h_) h_.destroy();
            h_ = std::exchange(o.h_, {});
        }
        return *this;
    }
    ~Routine() {
        if (h_) h_.destroy();
    }
    Handle release() { return std::exchange(h_, {}); }

private:
    Handle h_;
};

// Awaiters: trivially destructible members only (see the coroutine note in the README).
struct WaitSeconds {
    WaitSeconds(float s, WaitKind k) : seconds(s), kind(k) {}
    float seconds;
    WaitKind kind;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const noexcept;
    void await_resume() const noexcept {}
};
struct WaitFrame {
    explicit WaitFrame(WaitKind k) : kind(k) {}
    WaitKind kind;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const noexcept;
    void await_resume() const noexcept {}
};

inline WaitSeconds wait(float seconds) { return WaitSeconds(seconds, WaitKind::Seconds); }
// Seconds of steady time: at the normal pace whatever the speed of play.
inline WaitSeconds waitSteady(float seconds) { return WaitSeconds(seconds, WaitKind::SteadySeconds); }
inline WaitFrame nextFrame() { return WaitFrame(WaitKind::NextFrame); }
inline WaitFrame endOfFrame() { return WaitFrame(WaitKind::EndOfFrame); }

}  // namespace eng
