#pragma once
// The clocks of the game, set by the main loop at the start of each frame.
// Game time (time, deltaTime) is real frame time scaled by timeScale; time scale 0 freezes
// it. Unscaled time is real time (the virtual 60 Hz clock without a window).
// Inside a fixed step, deltaTime is the fixed step.
#include <cstdint>

namespace engine {

class Time {
 public:
  // The accumulator of fixed steps holds at most this many steps: a frame that stalls (or a
  // 1 s frame in a test) runs at most 5 physics steps and the rest of the time is dropped,
  // so physics slows down instead of spiralling.
  static constexpr int kMaxFixedStepsPerFrame = 5;

  static float timeScale() { return timeScale_; }
  static void SetTimeScale(float scale);  // negative: logged, taken as 0
  static float deltaTime();
  static float unscaledDeltaTime() { return unscaledDeltaTime_; }
  static float fixedDeltaTime() { return fixedDeltaTime_; }
  static void SetFixedDeltaTime(float seconds);  // not positive: logged, ignored
  // Frames per second the loop aims at; 0 or less: the display's rate.
  static int targetFrameRate() { return targetFrameRate_; }
  static void SetTargetFrameRate(int fps) { targetFrameRate_ = fps; }

  static float time() { return static_cast<float>(time_); }
  static float unscaledTime() { return static_cast<float>(unscaledTime_); }
  static double timeAsDouble() { return time_; }
  static double unscaledTimeAsDouble() { return unscaledTime_; }
  // The number of the current frame: 0 in the first frame of the run.
  static std::int64_t frameCount() { return frameCount_; }
  static bool inFixedTimeStep() { return inFixedStep_; }
  // The frame that waits and tweens count from: the current frame, or -1 before the first.
  static std::int64_t frameStamp() { return anyFrame_ ? frameCount_ : -1; }

  // The main loop.
  static void BeginFrame(double unscaledSeconds);  // the next frame number
  static void SetInFixedStep(bool on) { inFixedStep_ = on; }
  // Back to the start-up values (tests).
  static void Reset();

 private:
  static inline float timeScale_ = 1.0f;
  static inline float deltaTime_ = 0.0f;
  static inline float unscaledDeltaTime_ = 0.0f;
  static inline float fixedDeltaTime_ = 1.0f / 60.0f;
  static inline int targetFrameRate_ = -1;
  static inline double time_ = 0.0;
  static inline double unscaledTime_ = 0.0;
  static inline std::int64_t frameCount_ = 0;
  static inline bool inFixedStep_ = false;
  static inline bool anyFrame_ = false;
};

}  // namespace engine
