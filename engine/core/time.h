// Frame and physics time. Scaled values follow `timeScale`; the unscaled ones follow the real frame.
// Inside a physics step, deltaTime reads the step length, as components written for this engine expect.
#pragma once

namespace engine {

class Time {
 public:
  static float timeScale();
  static void SetTimeScale(float scale);
  static float deltaTime();
  static float unscaledDeltaTime();
  static float fixedDeltaTime();
  static void SetFixedDeltaTime(float seconds);
  static float maximumDeltaTime();
  static void SetMaximumDeltaTime(float seconds);
  // Scaled seconds since start (the step's time inside a physics step).
  static float time();
  static double timeAsDouble();
  static float unscaledTime();
  static float fixedTime();
  static float timeSinceLevelLoad();
  static int frameCount();
  static int targetFrameRate();
  static void SetTargetFrameRate(int fps);
  static bool inFixedTimeStep();

 private:
  friend class Engine;
  static void Reset();
  static void BeginFrame(float unscaledDelta);
  static void BeginFixedStep(float step);
  static void EndFixedStep();
  static void OnLevelLoaded();
};

}  // namespace engine
