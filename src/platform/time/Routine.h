#pragma once
// Step-wise routines as C++20 coroutines. A routine is a function returning Routine that uses
// co_await on one of the waits below; it is started by Component::StartCoroutine, runs at once up
// to its first wait, and is then resumed by the runtime after Update once its wait is over.
// `co_await OtherRoutine()` runs a nested routine to its end before continuing.

#include <coroutine>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <utility>

#include "platform/time/FramePool.h"

using RoutineId = uint64_t;

/// What a suspended routine waits for; filled in by the awaitables, read by the runtime.
struct RoutineWait {
    enum class Kind { NextFrame, GameSeconds, RealSeconds, EndOfFrame, Until } kind = Kind::NextFrame;
    double until = 0;                 // target time for the two seconds kinds
    std::function<bool()> condition;  // for Until
    uint64_t notBeforeFrame = 0;      // never resumes in the frame it suspended in
};

class Routine {
public:
    struct promise_type {
        std::coroutine_handle<> continuation;     // the routine awaiting this one, if nested
        RoutineWait* wait = nullptr;              // where the innermost suspension writes its wait
        std::coroutine_handle<>* leaf = nullptr;  // where it records which frame to resume

        // Frames come from a pool: starting a routine allocates nothing once the game is warm.
        static void* operator new(std::size_t size) { return FramePool::Allocate(size); }
        static void operator delete(void* frame, std::size_t size) noexcept { FramePool::Free(frame, size); }

        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        struct FinalAwaiter {
            bool await_ready() noexcept { return false; }
            std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> h) noexcept {
                auto c = h.promise().continuation;
                return c ? c : std::noop_coroutine();
            }
            void await_resume() noexcept {}
        };
        FinalAwaiter final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle h) : handle_(h) {}
    Routine(Routine&& o) noexcept : handle_(std::exchange(o.handle_, {})) {}
    Routine& operator=(Routine&& o) noexcept {
        if (this != &o) {
            if (handle_) handle_.destroy();
            handle_ = std::exchange(o.handle_, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    ~Routine() {
        if (handle_) handle_.destroy();
    }

    Handle Release() { return std::exchange(handle_, {}); }

    // Awaiting a routine runs it nested: it starts now and the caller continues when it ends.
    bool await_ready() const noexcept { return !handle_ || handle_.done(); }
    std::coroutine_handle<> await_suspend(std::coroutine_handle<> caller);
    void await_resume() const noexcept {}

private:
    Handle handle_;
};

/// The running routine's bookkeeping that the awaitables write into; set by the runtime around
/// each resume.
struct RoutineContext {
    RoutineWait* wait = nullptr;
    std::coroutine_handle<>* leaf = nullptr;
    static RoutineContext*& Current();
};

namespace detail {
struct WaitAwaiter {
    RoutineWait wait;
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<> h);
    void await_resume() const noexcept {}
};
}  // namespace detail

/// Waits `seconds` of game time (scaled; frozen while the time scale is 0).
detail::WaitAwaiter WaitForSeconds(double seconds);
/// Waits `seconds` of real time (runs while paused).
detail::WaitAwaiter WaitForSecondsRealtime(double seconds);
/// Resumes on the next frame.
detail::WaitAwaiter NextFrame();
/// Resumes at the end of this frame, after LateUpdate.
detail::WaitAwaiter EndOfFrame();
/// Resumes on the first later frame where `condition` is true.
detail::WaitAwaiter WaitUntil(std::function<bool()> condition);
