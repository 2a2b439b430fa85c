#pragma once
// Frame time. Game time is real time multiplied by the time scale; the real frame delta is capped
// at 0.1 s so a stall (a breakpoint, a slow disk) never makes the game jump. With a fixed step every
// frame lasts exactly 1/60 s of real time.

class Time {
public:
    static constexpr double kMaxRealDelta = 0.1;
    static constexpr double kFixedStep = 1.0 / 60.0;

    /// Game seconds of this frame (real delta × time scale).
    static float deltaTime() { return float(delta_); }
    /// Real seconds of this frame (capped).
    static float unscaledDeltaTime() { return float(unscaledDelta_); }
    /// Game seconds since start.
    static double time() { return time_; }
    /// Real seconds since start (sum of capped real deltas).
    static double unscaledTime() { return unscaledTime_; }
    static double realtimeSinceStartup() { return unscaledTime_; }
    static float timeScale() { return timeScale_; }
    static void SetTimeScale(float scale) { timeScale_ = scale < 0 ? 0 : scale; }
    static int frameCount() { return frameCount_; }
    static bool fixedStep() { return fixedStep_; }
    static void SetFixedStep(bool fixed) { fixedStep_ = fixed; }

    /// Starts a new frame that lasted `realSeconds` (ignored with a fixed step).
    static void BeginFrame(double realSeconds);
    /// Back to the state of a fresh start (for the runtime and tests).
    static void Reset();

private:
    static inline double delta_ = 0, unscaledDelta_ = 0, time_ = 0, unscaledTime_ = 0;
    static inline float timeScale_ = 1;
    static inline int frameCount_ = 0;
    static inline bool fixedStep_ = false;
};
