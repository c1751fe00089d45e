// The cost of one frame of a live fight as the screen fills: with no projectile, with 300 live
// projectiles, and while the ultimate's beam is out. Goals: 300 projectiles cost at most 3x a frame
// with none; a beam frame at most 1.2x a frame without one ("beam_ratio").
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <vector>

#include "bench/live_fight.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "game/fighter/projectile_mover.h"

namespace {

using bench::LiveFight;

// Held still in a grid above the arena, apart from each other and from the fighters, so none of them
// hits anything during the run: what is measured is carrying them, not their bursts.
void SpawnProjectiles(int count) {
  const engine::GameObject& skill = *LiveFight::gm()->listSkill.front();
  const engine::Vector3 base =
      LiveFight::user()->transform()->position() + engine::Vector3{0.0f, 40.0f, 0.0f};
  for (int i = 0; i < count; ++i) {
    const engine::Vector3 at = base + engine::Vector3{static_cast<float>(i % 20) * 6.0f - 60.0f,
                                                      static_cast<float>(i / 20) * 6.0f, 0.0f};
    engine::GameObject* copy = engine::Instantiate(skill, at, engine::Quaternion::identity());
    copy->GetComponent<game::ProjectileMover>()->isStopMove = true;
  }
}

// Frames of a fight with `range(0)` projectiles live; fewer frames than a projectile lives.
void BM_FightFrame(benchmark::State& state) {
  LiveFight fight;
  if (!fight.ready()) return state.SkipWithError("the fight did not start");
  SpawnProjectiles(static_cast<int>(state.range(0)));
  fight.engine.RunFrames(2);
  for (auto _ : state) fight.engine.Frame(engine::Engine::kHeadlessFrame);
  state.counters["live_projectiles"] =
      static_cast<double>(engine::FindObjectsOfType<game::ProjectileMover>().size());
}
BENCHMARK(BM_FightFrame)
    ->Arg(0)
    ->Arg(300)
    ->Iterations(240)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true)
    ->Unit(benchmark::kMicrosecond);

double Median(std::vector<double> v) {
  if (v.empty()) return 0.0;
  std::nth_element(v.begin(), v.begin() + static_cast<long>(v.size() / 2), v.end());
  return v[v.size() / 2];
}

bool BeamOut(const game::Player& p) {
  engine::Transform* beam = p.bodyBox ? p.bodyBox->transform()->Find("LaserRight") : nullptr;
  return beam && beam->gameObject()->activeSelf();
}

// The user fires the ultimate at the standing opponent again and again; each frame is timed and counted
// as a beam frame (the beam is out) or as another frame of the same fight outside any ultimate. The
// argument: 0 as the windowed game runs it, 1 simulation-only as headless play does.
void BM_BeamFrames(benchmark::State& state) {
  LiveFight fight;
  if (!fight.ready()) return state.SkipWithError("the fight did not start");
  fight.engine.world().SetSimulationOnly(state.range(0) == 1);
  game::Player& caster = *LiveFight::user();
  game::Player& target = *LiveFight::opponent();
  std::vector<double> beam, other;
  for (auto _ : state) {
    // Kept alive and in front: the measure is the beam, not the end of the round.
    target.hp = target.maxHP;
    if (!caster.isUltimating && caster.animator->IsInState(0, "Idle")) {
      caster.UpdateEnergy(caster.maxEnergy);
      caster.isDisableUltimate = false;
      caster.isPressUltimateDown = true;
    }
    const bool beamOut = BeamOut(caster);
    const bool ultimate = caster.isUltimating || target.isStopTime;
    const auto start = std::chrono::steady_clock::now();
    fight.engine.Frame(engine::Engine::kHeadlessFrame);
    const double us =
        std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count();
    if (beamOut) {
      beam.push_back(us);
    } else if (!ultimate) {
      other.push_back(us);
    }
  }
  const double beamUs = Median(beam);
  const double otherUs = Median(other);
  state.counters["beam_frames"] = static_cast<double>(beam.size());
  state.counters["beam_us"] = beamUs;
  state.counters["other_us"] = otherUs;
  state.counters["beam_ratio"] = otherUs > 0.0 ? beamUs / otherUs : 0.0;
}
BENCHMARK(BM_BeamFrames)->Arg(0)->Arg(1)->Iterations(3000)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
