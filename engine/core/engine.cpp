/*
 * Drives the frame loop and scene changes for the single current engine, which the constructor
 * registers in a global pointer. Each frame banks scaled time in the accumulator, spends it in
 * whole fixed steps, then runs the per-frame hooks once. A requested scene waits until destroys
 * are flushed near the frame's end, so a scene is not replaced while its own hooks run.
 */
#include "engine/core/engine.h"

#include <cassert>

#include "engine/core/log.h"
#include "engine/core/time.h"

namespace engine {

namespace {
Engine* g_engine = nullptr;
unsigned long long g_engineCount = 0;
// Absorbs the rounding of float frame and step lengths, so 0.04 s holds exactly two 0.02 s steps.
constexpr double kStepSlack = 1e-4;
}  // namespace

Engine::Engine() : serial_(++g_engineCount) {
  assert(!g_engine && "only one Engine runs at a time");
  g_engine = this;
  Time::Reset();
}

Engine::~Engine() {
  // The world goes first, while the systems and the current-engine pointer still exist for
  // whatever its teardown calls.
  world_.DestroyAll();
  systems_.clear();
  g_engine = nullptr;
}

Engine& Engine::Current() {
  assert(g_engine && "no Engine is running");
  return *g_engine;
}
Engine* Engine::CurrentOrNull() { return g_engine; }

void Engine::Frame(float unscaledDelta) {
  inFrame_ = true;
  Time::BeginFrame(unscaledDelta);

  for (auto& s : systems_) s->BeginFrame();
  world_.RunPendingStarts();

  accumulator_ += Time::deltaTime();
  for (;;) {
    const float step = Time::fixedDeltaTime();
    // With 0.02 s steps the slack is 0.000002 s, so 0.019999 s still runs a step and leaves the
    // accumulator slightly negative.
    if (accumulator_ + kStepSlack * step < step) break;
    Time::BeginFixedStep(step);
    world_.RunPendingStarts();
    world_.CallHook(&Component::FixedUpdate);
    for (auto& s : systems_) s->PhysicsStep(Time::fixedDeltaTime());
    world_.scheduler().ResumeAfterFixedStep(Time::timeAsDouble());
    for (auto& s : systems_) s->EndPhysicsStep();
    Time::EndFixedStep();
    accumulator_ -= step;
  }

  world_.RunPendingStarts();
  world_.CallHook(&Component::Update);
  world_.scheduler().ResumeAfterUpdate(Time::timeAsDouble());

  for (auto& s : systems_) s->AnimationStep(Time::deltaTime());
  world_.CallHook(&Component::LateUpdate);

  world_.FlushDestroys(Time::timeAsDouble());
  LoadPending();
  for (auto& s : systems_) s->EndFrame();
  inFrame_ = false;
}

void Engine::RunFrames(int count, float unscaledDelta) {
  for (int i = 0; i < count && !quitRequested_; ++i) Frame(unscaledDelta);
}

void Engine::LoadPending() {
  if (!scenes_.pending) return;
  int index = *scenes_.pending;
  // Cleared before the builder runs, so a scene requested during the build stays pending for the
  // next call.
  scenes_.pending.reset();
  auto& [name, builder] = scenes_.builders[static_cast<size_t>(index)];
  world_.UnloadScene();
  scenes_.active = Scene{name, index};
  Time::OnLevelLoaded();
  world_.BeginBuild();
  builder();
  world_.EndBuild();
  for (auto& s : systems_) s->OnSceneLoaded();
}

void Engine::LoadSceneNow(const std::string& name) {
  SceneManager::LoadScene(name);
  LoadPending();
}

void Engine::Pause(bool paused) {
  world_.CallApplicationPause(paused);
  for (auto& s : systems_) s->OnPause(paused);
}

void Engine::Quit() {
  world_.CallHook(&Component::OnApplicationQuit);
  for (auto& s : systems_) s->OnQuit();
  quitRequested_ = true;
}

float Engine::physicsInterpolation() const {
  double a = accumulator_ / Time::fixedDeltaTime();
  // The slack can leave the accumulator just below zero, hence the lower clamp. With 0.02 s steps,
  // 0.005 s banked gives 0.25.
  return static_cast<float>(a < 0.0 ? 0.0 : (a > 1.0 ? 1.0 : a));
}

}  // namespace engine
