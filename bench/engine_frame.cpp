// Cost of one engine frame: 200 objects with 3 components each (Update and FixedUpdate doing a little
// work) and 50 live sequences waiting on frames, steps and seconds.
#include <benchmark/benchmark.h>

#include "engine/core/engine.h"
#include "engine/core/time.h"

namespace {

using namespace engine;

class Mover : public Behaviour<Mover> {
 public:
  float speed = 1.0f;
  void Update() override {
    Vector3 p = transform()->localPosition();
    p.x += speed * Time::deltaTime();
    // Wrapping back to -10 keeps x bounded however many frames the benchmark runs.
    if (p.x > 10.0f) p.x = -10.0f;
    transform()->SetLocalPosition(p);
  }
  // Closes a thousandth of the gap to 1 each step, so speed settles near 1 instead of growing or
  // dying out: 0.5 becomes 0.5005.
  void FixedUpdate() override { speed = speed * 0.999f + 0.001f; }
};

class Pulser : public Behaviour<Pulser> {
 public:
  int frames = 0;
  void Update() override { ++frames; }
  void FixedUpdate() override { frames += 2; }

  Sequence Pulse(int kind) {
    // Never returns, so the number of live sequences stays constant while frames are timed.
    for (;;) {
      if (kind == 0)
        co_await WaitFrame();
      else if (kind == 1)
        co_await WaitFixedStep();
      else
        co_await WaitSeconds(0.05f);
      ++frames;
    }
  }
};

void BM_EngineFrame(benchmark::State& state) {
  Engine engine;
  std::vector<Pulser*> pulsers;
  for (int i = 0; i < 200; ++i) {
    GameObject* go = CreateGameObject("obj");
    go->AddComponent<Mover>()->speed = 0.5f + static_cast<float>(i % 7);
    // Moves the same transform as the first Mover, so the two steps add up within a frame.
    go->AddComponent<Mover>();
    pulsers.push_back(go->AddComponent<Pulser>());
  }
  // Kinds 0 and 1 get 17 sequences each, kind 2 gets 16.
  for (int i = 0; i < 50; ++i)
    pulsers[static_cast<size_t>(i)]->StartSequence(pulsers[static_cast<size_t>(i)]->Pulse(i % 3));
  // Run outside the timed loop, so first-frame work is not measured.
  engine.Frame(Engine::kHeadlessFrame);
  for (auto _ : state) {
    engine.Frame(Engine::kHeadlessFrame);
  }
  benchmark::DoNotOptimize(pulsers.front()->frames);
  // Only reported beside the timing; nothing here compares the two.
  state.counters["goal_us"] = 20;
}
BENCHMARK(BM_EngineFrame)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
