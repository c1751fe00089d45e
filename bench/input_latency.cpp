// Input to the fight: frames from an input event to the first changed pose of the user's fighter (it
// leaves Idle for the attack), in a live Training fight at 60 frames a second. The events go in as the
// platform's backend queues them (engine::Input's Queue* calls; SDL itself is not linked here). The
// frame that takes the event in counts as frame 1. Goal: the attack key and the gamepad's attack
// button at most 2 frames, as a click on ATTACK.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <functional>
#include <vector>

#include "bench/live_fight.h"
#include "engine/input/input.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"

namespace {

using bench::LiveFight;

constexpr int kGiveUpFrames = 30;

bool PoseChanged(const game::Player& p) {
  return !p.animator->IsInState(0, "Idle") || p.animator->IsInTransition();
}

engine::Vector2 ScreenCentre(engine::GameObject* go) {
  auto* rect = go->GetComponent<engine::RectTransform>();
  return rect->canvas()->CanvasToScreen(rect->canvasRect().center());
}

// Waits for the fighter to stand ready, presses, counts frames to the change, releases.
int FramesToPose(LiveFight& fight, const std::function<void(bool down)>& press) {
  game::Player& user = *LiveFight::user();
  for (int i = 0; i < 240 && (PoseChanged(user) || !user.isReadyAttack); ++i)
    fight.engine.Frame(engine::Engine::kHeadlessFrame);
  fight.engine.RunFrames(3);
  press(true);
  int frames = 0;
  while (frames < kGiveUpFrames) {
    fight.engine.Frame(engine::Engine::kHeadlessFrame);
    ++frames;
    if (PoseChanged(user)) break;
  }
  press(false);
  fight.engine.RunFrames(1);
  return frames;
}

void MeasureLatency(benchmark::State& state, const std::function<void(bool)>& press) {
  LiveFight fight;
  if (!fight.ready()) return state.SkipWithError("the fight did not start");
  engine::Input::QueueGamepadConnected(0, true);
  std::vector<int> frames;
  for (auto _ : state) frames.push_back(FramesToPose(fight, press));
  std::sort(frames.begin(), frames.end());
  state.counters["median_frames"] = frames[frames.size() / 2];
  state.counters["max_frames"] = frames.back();
  state.counters["median_ms_at_60"] = frames[frames.size() / 2] * 1000.0 / 60.0;
  state.counters["goal_frames"] = 2;
}

void BM_AttackKey(benchmark::State& state) {
  MeasureLatency(state, [](bool down) { engine::Input::QueueKey(engine::KeyCode::J, down); });
}
void BM_GamepadAttackButton(benchmark::State& state) {
  MeasureLatency(state,
                 [](bool down) { engine::Input::QueueGamepadButton(0, engine::GamepadButton::South, down); });
}
void BM_AttackButtonClick(benchmark::State& state) {
  MeasureLatency(state, [](bool down) {
    const engine::Vector2 at = ScreenCentre(LiveFight::gm()->attackButton.get());
    engine::Input::QueuePointer({down ? engine::PointerKind::Down : engine::PointerKind::Up, 1, at});
  });
}
BENCHMARK(BM_AttackKey)->Iterations(15);
BENCHMARK(BM_GamepadAttackButton)->Iterations(15);
BENCHMARK(BM_AttackButtonClick)->Iterations(15);

}  // namespace

BENCHMARK_MAIN();
