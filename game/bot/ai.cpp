// The bot's frame: the checks that come first, the idle and move phases, the attack variables kept
// fresh outside the attack phase, and the steering written as the joystick would.
#include "game/bot/ai.h"
#include "engine/anim/animator.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/physics/rigidbody.h"
#include "game/bot/ai_rules.h"
#include "game/fighter/match_link.h"
#include "game/fighter/player.h"

namespace game {

namespace {

constexpr float kMinTimeIdle = 0.4f;
constexpr float kMaxTimeIdle = 0.8f;
constexpr float kMinTimeMove = 0.3f;
constexpr float kMaxTimeMove = 0.6f;
constexpr float kGuardHoldSeconds = 0.2f;

void ReleaseChargeAndGuard(Player& p) {
  p.isPressChargeUp = true;
  p.isPressGuardUp = true;
}

// Where steering aims from: the body box, which is what moves; the root when a template has none.
engine::Vector3 SteeringPosition(const Player& p) {
  return (p.bodyBox ? p.bodyBox->transform() : p.transform())->position();
}

}  // namespace

void AI::Update() {
  if (isTest) return;
  const MatchLink* gm = RunningMatch();
  if (!gm || gm->statusGame != StatusGame::Playing) return;
  if (!player || !player->enemyScript) return;
  Player& me = *player;
  const Player& enemy = *me.enemyScript;

  if (me.isDeath || enemy.isDeath) {
    StopSteering();
    status = Status::Idle;
    timeIdle = 0.0f;
    me.directionMove = {};
    return;
  }
  distance = engine::Vector3::Distance(me.transform()->position(), enemy.transform()->position());
  // Being hit: back to idle, and this frame goes on from there.
  if (me.isDamageNormal || me.isDamageStun) {
    StopSteering();
    status = Status::Idle;
    timeIdle = 0.0f;
    me.directionMove = {};
  }

  // Each phase may hand over to the next within the same frame.
  if (status == Status::Idle) IdleStep(me, enemy);
  if (status == Status::Move) MoveStep();
  if (status == Status::Attack) AttackStep(me, enemy);
  if (status != Status::Attack) ResetAttack();
  Steer(me, enemy);
}

void AI::StopSteering() {
  isMoveForward = false;
  isMoveBack = false;
}

void AI::IdleStep(Player& me, const Player& enemy) {
  const BotLevelRules& rules = RulesFor(level);
  if (onceTimeIdle) {
    ReleaseChargeAndGuard(me);
    isGuard = false;
    // Drawn once: every idle phase of the round waits as long.
    maxTimeIdle = engine::Random::Range(kMinTimeIdle, kMaxTimeIdle);
    me.directionMove = {};
    onceTimeIdle = false;
  }

  const bool waiting = (enemy.isAttacking && isGuard) || me.isPressChargeDown || me.isPowerUping;
  if (!waiting) timeIdle += engine::Time::deltaTime();
  if (timeIdle > maxTimeIdle) {
    ReleaseChargeAndGuard(me);
    isGuard = false;
    timeGuard = 0.0f;
    onceTimeMove = true;
    status = Status::Move;
    timeIdle = 0.0f;
  }

  if (!(me.isPressChargeDown || me.isPressChargeUp || me.isCharging)) {
    if (rules.guards) {
      if (enemy.isAttacking) {
        isGuard = true;
        me.isPressGuardDown = true;
        me.isPressChargeUp = true;
      } else if (isGuard) {
        timeGuard += engine::Time::deltaTime();
        if (timeGuard >= kGuardHoldSeconds) {
          me.isPressGuardUp = true;
          isGuard = false;
          timeGuard = 0.0f;
        } else {
          me.isPressGuardDown = true;
        }
      }
    }
    if (rules.powersUp && !me.isDisablePowerUp && !me.isActivePowerUp && !isGuard)
      me.isPressPowerUpDown = true;
  }

  if (!isGuard) {
    if (me.energy <= (2 * me.maxEnergy) / 3) me.isPressChargeDown = true;
    if (me.energy >= me.maxEnergy && me.isPressChargeDown) me.isPressChargeUp = true;
  }
}

void AI::MoveStep() {
  if (onceTimeMove) {
    ReleaseChargeAndGuard(*player);
    typeMove = engine::Random::Range(0, 2);
    maxTimeMove = engine::Random::Range(kMinTimeMove, kMaxTimeMove);
    onceTimeMove = false;
  }
  isMoveForward = typeMove == 0;
  isMoveBack = typeMove == 1;
  timeMove += engine::Time::deltaTime();
  if (timeMove > maxTimeMove) {
    StopSteering();
    status = Status::Idle;
    timeMove = 0.0f;
  }
  // Tested after the timer, so being close enough wins in the same frame.
  minDistanceToAttack = RulesFor(level).minDistanceToAttack;
  if (distance <= minDistanceToAttack) {
    StopSteering();
    status = Status::Attack;
    timeMove = 0.0f;
  }
}

void AI::ResetAttack() {
  countOnceTimeChooseSkill = 0;
  timeGrabing = 0.0f;
  timeDoneChooseAttack = 0.0f;
  isHandleDoneChooseAttack = false;
  isFarDistanceAttack = false;
  isPressGrabOK = false;
  timeChangeFarDistanceAttack = 0.0f;
  onceTimeChooseSkill = true;
  idSkill = -1;
  timeChooseSkill = 0.0f;
  maxTimeChooseSkill = kChooseSkillDelay;
  onceTimeAttack = true;
  isGrab = false;
  isNearDistanceAttack = false;
  isDoneNearDistanceAttack = false;
}

// The stick's x is world z and its y world y: the fight is laid out in the y-z plane.
void AI::Steer(Player& me, const Player& enemy) {
  const engine::Vector3 away = (SteeringPosition(me) - SteeringPosition(enemy)).normalized();
  if (isMoveBack) {
    handle = away;
    me.directionMove = {away.z, away.y};
  }
  if (isMoveForward) {
    handle = -away;
    me.directionMove = {-away.z, -away.y};
  }
  if (isMoveBack || isMoveForward) {
    onceTime1 = true;
    return;
  }
  me.directionMove = {};
  if (onceTime1) {
    // The stop is the bot's own steering ending: a hit's knock-back running meanwhile is left alone.
    if (me.rig && !me.IsKnockedBack()) me.rig->velocity = engine::Vector3::zero();
    onceTime1 = false;
  }
}

}  // namespace game
