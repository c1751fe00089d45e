// The bot's attack phase: set-up, the approach, then on a fixed 0.04 s tick the melee combo, the grab,
// the choice of a special, its release and the end of the phase.
#include "engine/anim/animator.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "game/bot/ai.h"
#include "game/bot/ai_rules.h"
#include "game/fighter/player.h"
#include "game/rules/fight_rules.h"

namespace game {

namespace {

constexpr float kTick = 0.04f;  // the inner timers advance by this per tick, not by elapsed time
constexpr float kMeleeDistance = 10.0f;
constexpr float kRangedCheckSeconds = 0.4f;
constexpr int kRangedChances = 1;  // a draw in 0..4 at most this: two chances in five
constexpr int kGrabChances = 2;    // three in five
constexpr int kFarDraw = 2;        // a draw in 0..4 above this plays from range
constexpr float kGrabHoldSeconds = 0.2f;
constexpr float kGrabGiveUpSeconds = 1.0f;
constexpr float kReleaseAfterComboSeconds = 0.5f;
constexpr float kIdleInAttackSeconds = 0.5f;

}  // namespace

void AI::AttackStep(Player& me, const Player& enemy) {
  const BotLevelRules& rules = RulesFor(level);
  if (onceTimeAttack) SetUpAttack(me, rules);
  Approach(enemy, rules);
  timeAttack += engine::Time::deltaTime();
  if (timeAttack < kTick) return;
  AttackTick(me, rules);
  timeAttack = 0.0f;
}

void AI::SetUpAttack(Player& me, const BotLevelRules& rules) {
  me.isPressGuardUp = true;
  isFarDistanceAttack = engine::Random::Range(0, 5) > kFarDraw;
  if (rules.grabs) {
    isGrab = engine::Random::Range(0, 5) <= kGrabChances;
    if (me.isPowerUp)
      maxCountCombo = isGrab ? 5 : 6;
    else
      maxCountCombo = isGrab ? 2 : 3;
  } else {
    maxCountCombo = me.isPowerUp ? engine::Random::Range(2, 6) : engine::Random::Range(0, 3);
  }
  onceTimeAttack = false;
}

void AI::Approach(const Player& enemy, const BotLevelRules& rules) {
  if (isFarDistanceAttack || isNearDistanceAttack) return;
  if (distance < kMeleeDistance) {
    isNearDistanceAttack = true;
    StopSteering();
    return;
  }
  if (enemy.isAttacking) {
    if (rules.quitsWhenAttacked) isEndAttack = true;
    return;
  }
  isMoveForward = true;
  isMoveBack = false;
  if (!rules.switchesToRanged) return;
  timeChangeFarDistanceAttack += engine::Time::deltaTime();
  if (timeChangeFarDistanceAttack >= kRangedCheckSeconds) {
    timeChangeFarDistanceAttack = 0.0f;
    if (engine::Random::Range(0, 5) <= kRangedChances) {
      isFarDistanceAttack = true;
      StopSteering();
    }
  }
}

void AI::AttackTick(Player& me, const BotLevelRules& rules) {
  if (isNearDistanceAttack && !isDoneNearDistanceAttack) {
    if (me.countComboAttack <= maxCountCombo)
      me.isPressAttackDown = true;
    else if (!isGrab)
      isDoneNearDistanceAttack = true;
    else if (!isPressGrabOK)
      me.isPressGrabDown = true;
  }

  bool choose = true;
  if (isGrab && !isDoneNearDistanceAttack) {
    timeGrabing += kTick;
    if (me.isGrabing && timeGrabing >= kGrabHoldSeconds) {
      if (me.animator) me.animator->SetBool("Grab", false);
      isDoneNearDistanceAttack = true;
      isGrab = false;
      timeGrabing = 0.0f;
      timeChooseSkill = 0.0f;
      maxTimeChooseSkill = kChooseSkillDelay;
    } else {
      // A grab that was taken but never connected gives the phase up.
      if (!me.isGrabing && timeGrabing >= kGrabGiveUpSeconds && isPressGrabOK) isEndAttack = true;
      // While a close grab is pending no special is chosen.
      choose = isFarDistanceAttack;
    }
  }
  if (choose) ChooseSpecial(me);
  ReleaseSpecial(me);
  EndConditions(me, rules);
}

void AI::ChooseSpecial(const Player& me) {
  if (!onceTimeChooseSkill) return;
  idSkill = -1;
  timeChooseSkill += kTick;
  if (timeChooseSkill < maxTimeChooseSkill) return;
  idSkill = ChooseSpecialId(me.energy, firstIDSkill);
  firstIDSkill = idSkill;
  onceTimeChooseSkill = false;
  ++countOnceTimeChooseSkill;
  timeChooseSkill = 0.0f;
}

// The chosen special is pressed every tick until the fighter re-arms the choice; a press the fighter
// cannot take (cooling down, busy) is simply dropped by it.
void AI::ReleaseSpecial(Player& me) {
  if (isNearDistanceAttack && isDoneNearDistanceAttack) {
    if (isGrab) {
      isHandleDoneChooseAttack = true;
    } else {
      timeDoneChooseAttack += kTick;
      if (timeDoneChooseAttack >= kReleaseAfterComboSeconds) isHandleDoneChooseAttack = true;
    }
  }
  if (isFarDistanceAttack) isHandleDoneChooseAttack = true;
  if (!isHandleDoneChooseAttack || idSkill == -1 || onceTimeChooseSkill || me.isDelayButton ||
      me.energy < fight_rules::kCheapestSpecialEnergy)
    return;
  const BotSpecial& special = SpecialFor(idSkill);
  if (me.energy >= special.energyNeeded && !(me.*special.isDisable)) {
    me.*special.press = true;
    maxTimeChooseSkill = kChooseSkillDelay;
  }
}

// Frame time here, not the tick: the idle-in-attack timer is the one inner timer that follows the frame.
void AI::EndConditions(const Player& me, const BotLevelRules& rules) {
  if (me.animator && (me.animator->IsInState(0, "Idle") || me.animator->IsInState(0, "Guard"))) {
    timeEndAttack += engine::Time::deltaTime();
    if (timeEndAttack > kIdleInAttackSeconds) {
      isEndAttack = true;
      timeEndAttack = 0.0f;
    }
  }
  if (countOnceTimeChooseSkill >= rules.specialsPerAttack) isEndAttack = true;
  if (isEndAttack) {
    StopSteering();
    status = Status::Idle;
    timeEndAttack = 0.0f;
    isEndAttack = false;
  }
}

}  // namespace game
