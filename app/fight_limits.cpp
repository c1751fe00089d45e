#include "fight_limits.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <span>
#include <string_view>

#include "engine/anim/animation_curve.h"
#include "engine/anim/animator_controller.h"
#include "engine/core/math/mathf.h"
#include "game/fighter/player.h"

namespace app {

namespace {

using namespace move_timing;

// The player's own states: idle and the four walks.
constexpr std::string_view kFreeStates[] = {"Idle", "MoveForward", "MoveBack", "MoveUp", "MoveDown"};
// Played only once the fighter is dead.
constexpr std::string_view kTerminalStates[] = {"Fall", "Death"};

bool Listed(std::string_view name, std::span<const std::string_view> list) {
  return std::find(list.begin(), list.end(), name) != list.end();
}

// Seconds of the fighter's clock until the state's clip reaches `normalizedTime`.
float ClipSeconds(const engine::AnimatorState& s, float normalizedTime) {
  return normalizedTime * s.length / (s.speed > 0.0f ? s.speed : 1.0f);
}

// The longest fade out of `state`: it stays the current state while its fade runs.
float LongestFadeOut(const engine::AnimatorController& c, int state) {
  float longest = 0.0f;
  for (int t : c.TransitionsFrom(state))
    longest = std::max(longest, c.transitions()[static_cast<size_t>(t)].duration);
  return longest;
}

// The earliest end the clip gives itself: an exit time that needs no condition, plus its fade.
std::optional<float> ClipEnd(const engine::AnimatorController& c, int state) {
  std::optional<float> end;
  const engine::AnimatorState& s = c.states()[static_cast<size_t>(state)];
  for (int i : c.TransitionsFrom(state)) {
    const engine::AnimatorTransition& t = c.transitions()[static_cast<size_t>(i)];
    if (!t.exitTime || !t.conditions.empty()) continue;
    const float e = ClipSeconds(s, *t.exitTime) + t.duration;
    end = end ? std::min(*end, e) : e;
  }
  return end;
}

// When the state's clip raises `function`, in seconds of the fighter's clock.
std::optional<float> EventSeconds(const engine::AnimatorState& s, std::string_view function) {
  for (const engine::AnimationEvent& e : s.events)
    if (e.functionName == function) return e.time / (s.speed > 0.0f ? s.speed : 1.0f);
  return std::nullopt;
}

// The held states (left only on a condition someone sets), each bound by what sets that condition.
std::optional<StateLimit> HeldLimit(const engine::AnimatorController& c, int index, const game::Player& p,
                                    std::string& error) {
  const engine::AnimatorState& s = c.states()[static_cast<size_t>(index)];
  const float fadeOut = LongestFadeOut(c, index);
  auto at = [&](std::string_view function) -> float {
    if (auto t = EventSeconds(s, function)) return *t;
    error = "state \"" + s.name + "\" no longer raises " + std::string(function);
    return 0.0f;
  };
  // The guard: held while the enemy attacks, then the bot's hold, a guard knock-back still running
  // and the fade back.
  if (s.name == "Guard")
    return StateLimit{StateBound::Guard, kBotGuardHoldSeconds + p.maxTimeDamage + fadeOut};
  // The charge: its stance reached, the energy filled, then the release.
  if (s.name == "Charge")
    return StateLimit{StateBound::Charge,
                      at("SetHandleCharging") + kStopChargeSeconds + kChargeReleaseMarginSeconds + fadeOut};
  // The skill clip clears its own bool with the end of its cinematic.
  if (s.name == "Skill1") return StateLimit{StateBound::Timed, at("EndCameraCinematicForSkill") + fadeOut};
  // The ultimate's bool drops with the beam.
  if (s.name == "Ultimate") return StateLimit{StateBound::Timed, at("ShowUltimate") + kBeamSeconds + fadeOut};
  // The teleport's strike bool comes once the flash has played out.
  if (s.name == "Teleport") return StateLimit{StateBound::Timed, kFlashSeconds + fadeOut};
  // The dash's follow-up bool comes when the flight touches something.
  if (s.name == "Attack7_1") return StateLimit{StateBound::DashFlight, at("SetHandleDash") + fadeOut};
  // A stun lets its bool go after its slow-motion start and its push.
  if (s.name == "StunDamage")
    return StateLimit{StateBound::Timed, kStunWaitSeconds + p.maxTimeStunDamage + fadeOut};
  error = "state \"" + s.name + "\" is left only on a condition and nothing bounds it";
  return std::nullopt;
}

}  // namespace

float FightLimits::ChargeFillSeconds(int energyAtStart, int maxEnergy) {
  const int missing = std::max(0, maxEnergy - energyAtStart);
  // One more tick: the bot sees the full bar on the frame after the tick that fills it.
  return static_cast<float>((missing + kChargeGain - 1) / kChargeGain + 1) * kChargeTickSeconds;
}

float FightLimits::DashFlightSeconds(float speedMove, float ringDiagonal) {
  const float speed = speedMove * kDashSpeedFactor;
  if (speed <= 0.0f) return std::numeric_limits<float>::infinity();
  return kDashHomingSeconds + ringDiagonal / speed;
}

std::optional<std::string> BuildFightLimits(const engine::AnimatorController& c, const game::Player& p,
                                            FightLimits& out) {
  out = FightLimits{};
  for (int i = 0; i < static_cast<int>(c.states().size()); ++i) {
    const engine::AnimatorState& s = c.states()[static_cast<size_t>(i)];
    if (Listed(s.name, kFreeStates)) {
      out.states.push_back({StateBound::Free, 0.0f});
      out.longestFadeFromFree = std::max(out.longestFadeFromFree, LongestFadeOut(c, i));
    } else if (Listed(s.name, kTerminalStates)) {
      out.states.push_back({StateBound::Terminal, 0.0f});
    } else if (auto end = ClipEnd(c, i)) {
      out.states.push_back({StateBound::Timed, *end});
    } else {
      std::string error;
      std::optional<StateLimit> held = HeldLimit(c, i, p, error);
      if (!error.empty()) return c.sourceName() + ": " + error;
      out.states.push_back(*held);
    }
  }
  const float rushes[] = {p.maxTimeRush1, p.maxTimeRush2, p.maxTimeRush3, p.maxTimeRush4,
                          p.maxTimeRush5, p.maxTimeRush6, p.maxTimeRush7, kSkillRushLockSeconds};
  out.rushSeconds = *std::max_element(std::begin(rushes), std::end(rushes));
  // The window's clock starts over when the push ends.
  out.damageNormalSeconds = KnockbackSeconds(p.maxTimeDamage, true) + kDamageNormalSeconds;
  out.damageStunSeconds = p.maxTimeStunDamage + kDamageStunExtraSeconds;
  // A stun's slow-motion start and its push; a guard-stun has no start, a death is not checked.
  out.stunSeconds = kStunWaitSeconds + p.maxTimeStunDamage;
  return std::nullopt;
}

float KnockbackSeconds(float maxTime, bool slowSecondHalf) {
  float t = 0.0f;
  while (t <= maxTime) t += slowSecondHalf && t >= maxTime * 0.5f ? 0.01f : 0.02f;
  return t;
}

float KnockbackDistance(const engine::AnimationCurve& curve, float maxTime, float force,
                        bool slowSecondHalf) {
  float t = 0.0f;
  float distance = 0.0f;
  while (t <= maxTime) {
    const float k = engine::Mathf::Clamp01(curve.Evaluate(t / maxTime));
    const float step = slowSecondHalf && t >= maxTime * 0.5f ? 0.01f : 0.02f;
    distance += force * (1.0f - k) * step;
    t += step;
  }
  return distance;
}

}  // namespace app
