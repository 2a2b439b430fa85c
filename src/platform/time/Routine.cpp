/*
 * Connects suspended coroutines with whoever resumes them. Each wait function builds a
 * RoutineWait, and co_await on it passes that wait and the suspended frame's handle out through
 * the current RoutineContext. Awaiting a Routine instead transfers control straight into it, and
 * its stored continuation leads back to the caller.
 */
#include "platform/time/Routine.h"

#include <exception>

#include "platform/log/Log.h"
#include "platform/time/Time.h"

void Routine::promise_type::unhandled_exception() {
    try {
        // A bare throw rethrows the exception being handled, which gives access to its type.
        // Nothing escapes, so a caller awaiting this routine continues as after a normal end.
        throw;
    } catch (const std::exception& e) {
        Log(std::string("Routine stopped by an exception: ") + e.what(), LogLevel::Error);
    } catch (...) {
        Log("Routine stopped by an unknown exception", LogLevel::Error);
    }
}

std::coroutine_handle<> Routine::await_suspend(std::coroutine_handle<> caller) {
    // Must be stored before the transfer, because final_suspend reads it to find the way back.
    handle_.promise().continuation = caller;
    return handle_;  // start the nested routine now
}

RoutineContext*& RoutineContext::Current() {
    static RoutineContext* current = nullptr;
    return current;
}

void detail::WaitAwaiter::await_suspend(std::coroutine_handle<> h) {
    RoutineContext* ctx = RoutineContext::Current();
    if (!ctx) return;  // resumed outside the runtime: nothing to record
    // A routine never resumes in the frame it waited in, except for the end-of-frame wait.
    wait.notBeforeFrame = uint64_t(Time::frameCount()) + (wait.kind == RoutineWait::Kind::EndOfFrame ? 0 : 1);
    *ctx->wait = std::move(wait);
    *ctx->leaf = h;
}

detail::WaitAwaiter WaitForSeconds(double seconds) {
    RoutineWait w;
    w.kind = RoutineWait::Kind::GameSeconds;
    // The deadline counts from this call, not from the later co_await.
    w.until = Time::time() + seconds;
    return {std::move(w)};
}

detail::WaitAwaiter WaitForSecondsRealtime(double seconds) {
    RoutineWait w;
    w.kind = RoutineWait::Kind::RealSeconds;
    w.until = Time::unscaledTime() + seconds;
    return {std::move(w)};
}

detail::WaitAwaiter NextFrame() { return {RoutineWait{}}; }

detail::WaitAwaiter EndOfFrame() {
    RoutineWait w;
    w.kind = RoutineWait::Kind::EndOfFrame;
    return {std::move(w)};
}

detail::WaitAwaiter WaitUntil(std::function<bool()> condition) {
    RoutineWait w;
    w.kind = RoutineWait::Kind::Until;
    w.condition = std::move(condition);
    return {std::move(w)};
}
