// How long each state of a fight may legitimately last, and how far a knock-back pushes: worked out
// once from the fighter animator's clips (lengths, speeds, exit times, fades, event times) and from the
// timings the move sequences keep beside the clips. The invariant checker (fight_invariants.h) holds
// every fighter to these figures; times are seconds of the fighter's own clock (scaled time while its
// animator runs), the clock its clips and its sequences both follow.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace engine {
class AnimatorController;
class AnimationCurve;
}  // namespace engine

namespace game {
class Player;
}

namespace app {

// The sequences' own timings, which no clip holds.
namespace move_timing {
inline constexpr float kBeamSeconds = 1.75f;        // a beam's life from the clip's ShowUltimate
inline constexpr float kFlashSeconds = 0.4f;        // out 0.2, hidden 0.1, back 0.1, then the strike
inline constexpr float kChainWindowSeconds = 0.3f;  // a dash's or flash's strike opens the chain this late
inline constexpr float kDashHomingSeconds = 1.0f;   // the flight bends onto the enemy this long
inline constexpr float kDashSpeedFactor = 7.0f;     // the flight's speed, times speedMove
inline constexpr float kStopChargeSeconds = 0.25f;  // a charge ends this long after its release
inline constexpr int kChargeGain = 3;               // energy a charge tick adds
inline constexpr float kChargeTickSeconds = 0.04f;  // two 0.02 s physics steps
// Measured, not derived: bot charges that end on their own run up to 0.3 s past the fill and release
// above (one in 400 matches); stuck charges never end.
inline constexpr float kChargeReleaseMarginSeconds = 0.5f;
inline constexpr float kBotGuardHoldSeconds = 0.2f;     // the bot keeps guarding once the attack is over
inline constexpr float kStunWaitSeconds = 0.1f;         // a stun's slow-motion start
inline constexpr float kDamageNormalSeconds = 0.5f;     // the being-hit window of a normal or skill hit
inline constexpr float kDamageStunExtraSeconds = 0.4f;  // the being-stunned window beyond the push
inline constexpr float kSkillRushLockSeconds = 0.15f;   // a skill hit's rush lock
inline constexpr float kSkillKnockbackSeconds = 0.04f;  // a skill hit's push, at twice forceDamage
}  // namespace move_timing

// What bounds one animator state.
enum class StateBound {
  Free,        // the player's own: idle and walking last as long as the player likes
  Terminal,    // only a dead fighter plays it; the round is over
  Timed,       // `seconds`
  Guard,       // `seconds` once the enemy has stopped attacking (the bot's guard rule)
  Charge,      // `seconds` plus the time the charge takes to fill the energy
  DashFlight,  // `seconds` plus the dash's flight across the ring
};

struct StateLimit {
  StateBound bound = StateBound::Free;
  float seconds = 0.0f;
};

struct FightLimits {
  std::vector<StateLimit> states;    // by the controller's state index
  float longestFadeFromFree = 0.0f;  // a move's flag may be up this long while its fighter still idles
  float rushSeconds = 0.0f;          // the longest lunge or rush lock
  float damageNormalSeconds = 0.0f;
  float damageStunSeconds = 0.0f;
  float stunSeconds = 0.0f;  // a stun, guard-stun or death push (isStun)

  // The charge from `energyAtStart` to `maxEnergy`, at the charge's rate.
  static float ChargeFillSeconds(int energyAtStart, int maxEnergy);
  // The longest a dash may fly: the homing, then straight across the ring's longest line.
  static float DashFlightSeconds(float speedMove, float ringDiagonal);
};

// The limits of `fighter`'s controller; a held state (left only on a condition) that no rule here
// covers is an error, so a new clip cannot slip past the checker unbounded.
std::optional<std::string> BuildFightLimits(const engine::AnimatorController& controller,
                                            const game::Player& fighter, FightLimits& out);

// How far a knock-back of `maxTime` at `force` pushes: the velocity eases from force to 0 along
// `curve` over maxTime, one 0.02 s physics step at a time, halved steps in the slow second half.
float KnockbackDistance(const engine::AnimationCurve& curve, float maxTime, float force, bool slowSecondHalf);
// The physics time that knock-back lasts.
float KnockbackSeconds(float maxTime, bool slowSecondHalf);

}  // namespace app
