// Player frame step: a press only raises a flag; this step decides, in a fixed order, whether the
// action may start now. Runs only while the match is Playing, so presses made meanwhile wait for it.
#include <iterator>
#include <tuple>

#include "engine/core/time.h"
#include "engine/physics/rigidbody.h"
#include "game/fighter/fighter_controller.h"
#include "game/fighter/match_link.h"
#include "game/fighter/player.h"
#include "game/fighter/player_control_internal.h"
#include "game/rules/fight_rules.h"
#include "game/rules/match_keys.h"

namespace game {

namespace {

using engine::Vector3;
using fighter_detail::AnimatorInState;
using fighter_detail::BodyBoxChild;
using fighter_detail::IsShown;
using fighter_detail::SetAnimatorBool;
using fighter_detail::SetMoveBools;

constexpr float kInputLockSeconds = 0.15f;
// About the sine of 45 degrees, which splits the stick into four quarters: (0.6, 0.8) is up,
// because y is above the zone and x inside it.
constexpr float kStickZone = 0.707f;

struct MirroredEffect {
  const char* name;
  Vector3 Player::*right;
  Vector3 Player::*left;
};
constexpr MirroredEffect kMirroredEffects[] = {
    {"MagicFlashRight", &Player::localScaleMagicFlashRight, &Player::localScaleMagicFlashLeft},
    {"EnergyEffectRight", &Player::localScaleEnergyEffectRight, &Player::localScaleEnergyEffectLeft},
    {"LaserRight", &Player::localScaleLaserRight, &Player::localScaleLaserLeft},
    {"DustRight", &Player::localScaleDustRight, &Player::localScaleDustLeft},
};

// Dash and flash: accepted here, paid for and run by their own sequences.
struct RushMove {
  bool Player::*press;
  bool Player::*isDisable;
  bool Player::*isRunning;  // isPressDash / isPressFlash
  // Clearing this one flag closes the chain window for both moves, since InChainWindow needs the
  // two together.
  bool Player::*force;      // the chain flag a chained start uses up
  engine::SequenceHandle Player::*handle;
  engine::Sequence (Player::*start)();
  engine::Sequence (Player::*chained)();
};
constexpr RushMove kDash{.press = &Player::isPressDashDown,
                         .isDisable = &Player::isDisableDash,
                         .isRunning = &Player::isPressDash,
                         .force = &Player::isForceToDash,
                         .handle = &Player::dashCoroutine,
                         .start = &Player::HandleDash,
                         .chained = &Player::HandleWaitToDash};
constexpr RushMove kFlash{.press = &Player::isPressFlashDown,
                          .isDisable = &Player::isDisableFlash,
                          .isRunning = &Player::isPressFlash,
                          .force = &Player::isForceToFlash,
                          .handle = &Player::flashCoroutine,
                          .start = &Player::HandleFlash,
                          .chained = &Player::HandleWaitToFlash};

// Ultimate, skill and fire: paid for here, then the animation takes over.
struct EnergyMove {
  bool Player::*press;
  bool Player::*isDisable;
  float Player::*timeDisable;
  // Matches the energyNeeded of the same move's cooldown row, so a button shown ready is one that
  // can be paid for.
  int cost;
  const char* animatorBool;
  // When set, a press made while the enemy's ultimate runs is refused and dropped, not kept for
  // later.
  bool waitsForEnemyUltimate;
  bool Player::*isRunning;  // set on start; null when the animation alone tracks the move
};
constexpr EnergyMove kUltimate{.press = &Player::isPressUltimateDown,
                               .isDisable = &Player::isDisableUltimate,
                               .timeDisable = &Player::timeDisableUltimate,
                               .cost = fight_rules::kUltimateEnergy,
                               .animatorBool = "Ultimate",
                               .waitsForEnemyUltimate = true,
                               .isRunning = &Player::isUltimating};
constexpr EnergyMove kSkill{.press = &Player::isPressSkillDown,
                            .isDisable = &Player::isDisableSkill,
                            .timeDisable = &Player::timeDisableSkill,
                            .cost = fight_rules::kSkillEnergy,
                            .animatorBool = "Skill1",
                            .waitsForEnemyUltimate = true,
                            .isRunning = nullptr};
constexpr EnergyMove kFire{.press = &Player::isPressFireDown,
                           .isDisable = &Player::isDisableFire,
                           .timeDisable = &Player::timeDisableFire,
                           .cost = fight_rules::kFireEnergy,
                           .animatorBool = "Fire",
                           .waitsForEnemyUltimate = false,
                           .isRunning = nullptr};

// Does not look at isAttacking, so an attack under way does not block a special move here.
bool IsFree(const Player& p) {
  return !(p.isPowerUping || p.isCharging || p.isDash || p.isFlash || p.isMoveBack || p.isMoveForward ||
           p.isMoveDown || p.isMoveUp || p.isStopTime || p.isUltimating || p.isSkilling);
}

// Covers the move's own cooldown, the 0.15 s lock after another start, and a dash or flash already
// accepted but perhaps not yet moving.
bool IsOpen(const Player& p, bool isDisable) {
  return !isDisable && !p.isDelayButton && !p.isPressFlash && !p.isPressDash;
}

bool EnemyUltimating(const Player& p) { return p.enemyScript && p.enemyScript->isUltimating; }

bool InChainWindow(const Player& p) { return p.isForceToDash && p.isForceToFlash; }

// Found by name once: they are turned every frame.
void MirrorEffects(Player& p) {
  static_assert(std::size(kMirroredEffects) == std::tuple_size_v<decltype(p.mirroredEffects)>);
  for (size_t i = 0; i < std::size(kMirroredEffects); ++i) {
    const MirroredEffect& e = kMirroredEffects[i];
    engine::Ref<engine::GameObject>& fx = p.mirroredEffects[i];
    if (!fx) fx = BodyBoxChild(p, e.name);
    if (IsShown(fx.get())) fx->transform()->SetLocalScale(p.direction == 1 ? p.*e.right : p.*e.left);
  }
}

void RunInputLock(Player& p) {
  if (!p.isDelayButton) return;
  p.timeDelayButton += engine::Time::deltaTime();
  // With frames of 0.04 s the lock opens on the fourth, at 0.16 s. This runs before the actions,
  // so a press can be accepted in that same frame.
  if (p.timeDelayButton > kInputLockSeconds) {
    p.isDelayButton = false;
    p.timeDelayButton = 0.0f;
  }
}

// Two one-shot flags mark the edges of a freeze: the first lets the pausing work run once, the
// second lets the resuming work run once.
void RunTimeFreeze(Player& p) {
  if (p.isStopTime) {
    p.onceTimeStopTime2 = true;
    // Stopping movement is repeated on each frozen frame, so a velocity or stick direction written
    // in between does not last.
    p.directionMove = {};
    if (p.rig) p.rig->velocity = Vector3::zero();
    SetMoveBools(p, false, false, false, false);
    p.isMoveForward = p.isMoveBack = p.isMoveUp = p.isMoveDown = false;
    if (p.onceTimeStopTime1) {
      if (p.animator) p.animator->speed = 0.0f;
      if (p.ai) p.ai->SetEnabled(false);
      p.SetProjectilesStopMove(true);
      p.onceTimeStopTime1 = false;
    }
    return;
  }
  // Armed again on normal frames so that the next freeze pauses the animator, bot and projectiles
  // once more.
  p.onceTimeStopTime1 = true;
  if (p.onceTimeStopTime2) {
    if (p.animator) p.animator->speed = 1.0f;
    if (p.ai) p.ai->SetEnabled(true);
    p.SetProjectilesStopMove(false);
    p.onceTimeStopTime2 = false;
  }
}

void ChargePress(Player& p) {
  if (p.isPressChargeDown && AnimatorInState(p, "Idle") && IsFree(p)) {
    p.isDelayButton = true;
    p.Restart(p.chargeCoroutine, p.HandleCharge());
  }
  // A held press stays set and is tried again next frame.
  if (p.isPressChargeUp) {
    if (p.isCharging)
      p.Restart(p.stopChargingCoroutine, p.HandleStopCharging());
    else if (p.chargeCoroutine.IsRunning())
      p.isChargeReleasedEarly = true;
    p.isPressChargeDown = false;
    p.isPressChargeUp = false;
  }
}

void PowerUpPress(Player& p) {
  if (!p.isPressPowerUpDown) return;
  // An energy aura still on show also refuses the power-up, which uses the same effect object.
  if (IsOpen(p, p.isDisablePowerUp) && !EnemyUltimating(p) &&
      !IsShown(BodyBoxChild(p, "EnergyEffectRight")) && AnimatorInState(p, "Idle") && IsFree(p)) {
    p.isDelayButton = true;
    p.Restart(p.powerUpCoroutine, p.HandlePowerUp());
  }
  p.isPressPowerUpDown = false;
}

// A chained start only when the normal one did not happen: both at once would run and pay for the
// move twice.
void RushPress(Player& p, const RushMove& m) {
  if (!(p.*m.press)) return;
  if (IsOpen(p, p.*m.isDisable) && p.energy >= fight_rules::kDashEnergy) {
    if (IsFree(p)) {
      p.*m.isRunning = true;
      p.Restart(p.*m.handle, (p.*m.start)());
    } else if (InChainWindow(p)) {
      p.*m.isRunning = true;
      p.StartSequence((p.*m.chained)());
      p.*m.force = false;
    }
  }
  p.*m.press = false;
}

void StartEnergyMove(Player& p, const EnergyMove& m) {
  // Cannot go below zero, because EnergyPress has checked the cost first.
  p.UpdateEnergy(p.energy - m.cost);
  p.isDelayButton = true;
  p.*m.isDisable = true;
  // These cooldowns leave their timer above the maximum when they finish, so without this reset
  // the move would be ready again on the next physics step.
  p.*m.timeDisable = 0.0f;
  // Null for skill and fire; the skill instead reports itself through the SetIsSkilling event.
  if (m.isRunning) p.*m.isRunning = true;
  SetAnimatorBool(p, m.animatorBool, true);
}

void EnergyPress(Player& p, const EnergyMove& m) {
  if (!(p.*m.press)) return;
  if (IsOpen(p, p.*m.isDisable) && p.energy >= m.cost && !(m.waitsForEnemyUltimate && EnemyUltimating(p))) {
    if (IsFree(p)) {
      StartEnergyMove(p, m);
    } else if (InChainWindow(p)) {
      StartEnergyMove(p, m);
      // Both flags fall, so one chain window pays out a single energy move.
      p.isForceToDash = false;
      p.isForceToFlash = false;
    }
  }
  p.*m.press = false;
}

void GrabPress(Player& p) {
  if (!p.isPressGrabDown) return;
  // Grab has no cost, cooldown or input lock; it needs a free fighter with no grab under way.
  if (IsFree(p) && !p.isGrabing && !p.isGrab) {
    SetAnimatorBool(p, "Grab", true);
    if (p.ai) p.ai->isPressGrabOK = true;
  }
  p.isPressGrabDown = false;
}

void AttackPress(Player& p) {
  if (!p.isPressAttackDown) return;
  // A press before isReadyAttack is set is dropped below, so fast tapping does not queue attacks.
  if (IsFree(p) && p.isReadyAttack) p.AttackStep();
  p.isPressAttackDown = false;
}

void DropGuard(Player& p) {
  // Arms SetIsGuarding again; without it the next guard animation could not raise isGuarding.
  p.onceTimeEventGuard = true;
  p.isGuarding = false;
  SetAnimatorBool(p, "Guard", false);
}

void Guard(Player& p) {
  // Not cleared: a held guard is asserted again every frame.
  if (p.isPressGuardDown && IsFree(p) && p.isCanControlMove) SetAnimatorBool(p, "Guard", true);
  // Ends the guard when the animator has left the state for another reason, such as a hit. A
  // button still held asks for it again next frame.
  if (p.isGuarding && !AnimatorInState(p, "Guard")) DropGuard(p);
  if (p.isPressGuardUp) {
    DropGuard(p);
    p.isPressGuardDown = false;
    p.isPressGuardUp = false;
  }
}

// The order is the priority: when power-up and ultimate are pressed in one frame, the power-up's
// input lock makes the ultimate fail IsOpen.
void RunActions(Player& p) {
  ChargePress(p);
  PowerUpPress(p);
  RushPress(p, kDash);
  EnergyPress(p, kUltimate);
  EnergyPress(p, kSkill);
  RushPress(p, kFlash);
  EnergyPress(p, kFire);
  GrabPress(p);
  AttackPress(p);
  Guard(p);
}

// Forward is always towards the enemy; a diagonal push changes nothing.
void DriveMoveParameters(Player& p) {
  const engine::Vector2 d = p.directionMove;
  // A weak push, such as (0.3, 0), lands in no quarter and keeps the last movement bools.
  if (d.x != 0.0f || d.y != 0.0f) {
    p.onceTimeJoystickUp = true;
    const bool midX = -kStickZone < d.x && d.x < kStickZone;
    const bool midY = -kStickZone < d.y && d.y < kStickZone;
    const bool towards = p.direction == 1;
    if (d.y > kStickZone && midX) SetMoveBools(p, false, false, true, false);
    if (d.y < -kStickZone && midX) SetMoveBools(p, false, false, false, true);
    // With direction 1, stick right is forward; with the other facing the same push is back.
    if (d.x > kStickZone && midY) SetMoveBools(p, towards, !towards, false, false);
    if (d.x < -kStickZone && midY) SetMoveBools(p, !towards, towards, false, false);
    return;
  }
  // Runs once when the stick returns to centre. Clearing the isMove flags matters beyond
  // animation, since IsFree refuses moves while one is set.
  if (p.onceTimeJoystickUp) {
    SetMoveBools(p, false, false, false, false);
    p.isMoveForward = p.isMoveBack = p.isMoveUp = p.isMoveDown = false;
    p.onceTimeJoystickUp = false;
  }
}

}  // namespace

void Player::Update() {
  if (!RunningMatch() || RunningMatch()->statusGame != StatusGame::Playing) return;
  MirrorEffects(*this);
  RunInputLock(*this);
  RunTimeFreeze(*this);
  HandleReactionFlags();
  CheckDeath();
  if (isDeath && MatchMode() != OfflineMode::Training) {
    SetAnimatorBool(*this, "StunDamage", true);
    SetAnimatorBool(*this, "Fall", true);
    return;
  }
  // A key goes down in the frame's input step, as a click on an on-screen button does: both are acted
  // on in this frame.
  const bool user = ReadsUserInput();
  if (user) ReadUserActions();
  RunActions(*this);
  // The joystick is read below, so the animator follows the previous frame's direction.
  DriveMoveParameters(*this);
  if (user) ReadUserSteering();
}

// An exhibition's first fighter is the user's side, but its bot drives it alone.
bool Player::ReadsUserInput() const { return isMainPlayer && !RunningMatch()->isExhibition; }

}  // namespace game
