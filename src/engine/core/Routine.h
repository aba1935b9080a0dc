#pragma once
// Timed routines: C++20 coroutines that return engine::Routine and are started on a Behaviour with
// StartRoutine. The first segment runs inside the start call; after that the scheduler resumes the
// routine at the frame phase its awaitable names (see Runtime.h for the frame order).
//
//   engine::Routine Blink() { for (int i = 0; i < 3; ++i) { Show(false); co_await RealSeconds(0.1); ... } }
//
// A routine may co_await another Routine: the inner one runs at once and the outer resumes when it ends.
#include <coroutine>
#include <exception>
#include <functional>
#include <utility>

namespace engine {

struct RoutineRecord;

class Routine {
  public:
    struct promise_type {
        RoutineRecord* record = nullptr;       // the started routine this frame belongs to
        std::coroutine_handle<> continuation;  // the routine that awaits this one, if any

        Routine get_return_object() {
            return Routine(std::coroutine_handle<promise_type>::from_promise(*this));
        }
        std::suspend_always initial_suspend() noexcept { return {}; }
        struct FinalAwaiter {
            bool await_ready() noexcept { return false; }
            std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> h) noexcept;
            void await_resume() noexcept {}
        };
        FinalAwaiter final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { std::terminate(); }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle h) : handle_(h) {}
    Routine(Routine&& o) noexcept : handle_(std::exchange(o.handle_, {})) {}
    Routine& operator=(Routine&& o) noexcept {
        if (this != &o) {
            Reset();
            handle_ = std::exchange(o.handle_, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() { Reset(); }

    bool valid() const { return bool(handle_); }
    Handle handle() const { return handle_; }
    Handle Release() { return std::exchange(handle_, {}); }

    // Awaiting a routine runs it as a part of the awaiting one.
    struct Awaiter;
    Awaiter operator co_await() &&;

  private:
    void Reset() {
        if (handle_) handle_.destroy();
        handle_ = {};
    }
    Handle handle_;
};

struct Routine::Awaiter {
    Routine inner;
    bool await_ready() const noexcept { return !inner.handle_ || inner.handle_.done(); }
    std::coroutine_handle<> await_suspend(Handle outer) noexcept;
    void await_resume() noexcept {}
};
inline Routine::Awaiter Routine::operator co_await() && {
    return Awaiter{std::move(*this)};
}

// What a suspended routine waits for.
enum class WaitKind { None, NextFrame, EndOfFrame, GameSeconds, RealSeconds, Until };

namespace detail {
void SuspendOn(Routine::Handle h, WaitKind kind, double seconds, std::function<bool()> pred);
}

// Resumes in the next frame, after every Update of that frame.
struct NextFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const { detail::SuspendOn(h, WaitKind::NextFrame, 0, {}); }
    void await_resume() const noexcept {}
};

// Resumes after this frame has been rendered (or the next frame's, if awaited after that point).
struct EndOfFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const { detail::SuspendOn(h, WaitKind::EndOfFrame, 0, {}); }
    void await_resume() const noexcept {}
};

// Resumes in the first later frame whose game time is at least `seconds` past now.
struct Seconds {
    double seconds;
    explicit Seconds(double s) : seconds(s) {}
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const { detail::SuspendOn(h, WaitKind::GameSeconds, seconds, {}); }
    void await_resume() const noexcept {}
};

// Like Seconds, on the real-time clock (typing, blinking and effect waits use it).
struct RealSeconds {
    double seconds;
    explicit RealSeconds(double s) : seconds(s) {}
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const { detail::SuspendOn(h, WaitKind::RealSeconds, seconds, {}); }
    void await_resume() const noexcept {}
};

// Goes on at once if the condition already holds; otherwise checks it once per frame, after Update.
struct Until {
    std::function<bool()> pred;
    explicit Until(std::function<bool()> p) : pred(std::move(p)) {}
    bool await_ready() const { return pred(); }
    void await_suspend(Routine::Handle h) { detail::SuspendOn(h, WaitKind::Until, 0, std::move(pred)); }
    void await_resume() const noexcept {}
};

}  // namespace engine
