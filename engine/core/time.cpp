/*
 * Holds the clocks and time settings in one global state. BeginFrame advances the scaled and
 * unscaled clocks, while BeginFixedStep advances the physics clock. Until EndFixedStep, deltaTime
 * and time read the physics values, so the two calls must be paired.
 */
#include "engine/core/time.h"

#include <algorithm>

namespace engine {

namespace {
struct TimeState {
  float timeScale = 1.0f;
  float deltaTime = 0.0f;
  float unscaledDeltaTime = 0.0f;
  float fixedDeltaTime = 0.02f;
  float maximumDeltaTime = 1.0f / 3.0f;
  // Doubles, because many small deltas summed in a float would lose precision over a long run.
  double time = 0.0;
  double unscaledTime = 0.0;
  double fixedTime = 0.0;
  double levelLoadTime = 0.0;
  int frameCount = 0;
  int targetFrameRate = -1;
  bool inFixedStep = false;
};
TimeState g;
}  // namespace

float Time::timeScale() { return g.timeScale; }
// Zero freezes scaled time while unscaled time runs on; negative scales become zero, so time
// cannot run backwards.
void Time::SetTimeScale(float scale) { g.timeScale = std::max(0.0f, scale); }
float Time::deltaTime() { return g.inFixedStep ? g.fixedDeltaTime : g.deltaTime; }
float Time::unscaledDeltaTime() { return g.unscaledDeltaTime; }
float Time::fixedDeltaTime() { return g.fixedDeltaTime; }
void Time::SetFixedDeltaTime(float seconds) { g.fixedDeltaTime = std::max(1e-4f, seconds); }
float Time::maximumDeltaTime() { return g.maximumDeltaTime; }
// The cap is at least the current physics step: with a step of 0.02, asking for 0.01 stores 0.02.
void Time::SetMaximumDeltaTime(float seconds) { g.maximumDeltaTime = std::max(g.fixedDeltaTime, seconds); }
float Time::time() { return static_cast<float>(g.inFixedStep ? g.fixedTime : g.time); }
double Time::timeAsDouble() { return g.time; }
float Time::unscaledTime() { return static_cast<float>(g.unscaledTime); }
float Time::fixedTime() { return static_cast<float>(g.fixedTime); }
float Time::timeSinceLevelLoad() { return static_cast<float>(g.time - g.levelLoadTime); }
int Time::frameCount() { return g.frameCount; }
int Time::targetFrameRate() { return g.targetFrameRate; }
void Time::SetTargetFrameRate(int fps) { g.targetFrameRate = fps; }
bool Time::inFixedTimeStep() { return g.inFixedStep; }

void Time::Reset() { g = TimeState{}; }

void Time::BeginFrame(float unscaledDelta) {
  g.unscaledDeltaTime = unscaledDelta;
  // The cap applies after scaling. A 0.5 s frame gives 1/3 s at scale 1 and 0.25 s at scale 0.5,
  // while unscaled time advances by 0.5 in both.
  g.deltaTime = std::min(unscaledDelta * g.timeScale, g.maximumDeltaTime);
  g.time += g.deltaTime;
  g.unscaledTime += unscaledDelta;
  ++g.frameCount;
}

void Time::BeginFixedStep(float step) {
  g.fixedTime += step;
  g.inFixedStep = true;
}
void Time::EndFixedStep() { g.inFixedStep = false; }
void Time::OnLevelLoaded() { g.levelLoadTime = g.time; }

}  // namespace engine
