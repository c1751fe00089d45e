// Player reactions to hits: the nine reaction flags turned into HP loss, hit animations and knock-backs,
// in their fixed order with the skill-hit rush lock between the damage and the guard kinds.
#include <string>

#include "engine/core/time.h"
#include "game/fighter/player.h"
#include "game/fighter/player_control_internal.h"
#include "game/rules/fight_rules.h"

namespace game {

namespace {

// The share of an attacker's stat that a hit costs, before the attacker's power-up.
struct Amount {
  bool magic = false;  // the attacker's magic, else its damage
  bool half = false;   // trunc(base × 0.5)
  int times = 1;
  bool grabHalves = false;     // halved while the attacker holds a grab
  bool dashTwoThirds = false;  // × 2 / 3 when the attacker dashes or flashes
  int divide = 1;              // a block keeps a third
};

enum class Extra { None, SkillRushLock, DashCooldownLeft, FlashReArm };
enum class HitAnimation { None, Normal, Skill };
enum class KnockBack { Normal, Skill, Stun, SkillStun, SubAttack, Guard, GuardStun };

struct Reaction {
  bool Player::*flag;
  bool isDamage;  // not a block: also cancels the victim's dash, grab and flash press
  Amount amount;
  Extra extra;
  HitAnimation animation;
  KnockBack knockBack;
};

// clang-format off
constexpr Reaction kDamageReactions[] = {
    {&Player::isHandleDamageSkillNormal, true, {.magic = true, .half = true},
     Extra::SkillRushLock, HitAnimation::Skill, KnockBack::Skill},
    {&Player::isHandleDamageSkillStun, true, {.magic = true, .times = 3},
     Extra::FlashReArm, HitAnimation::None, KnockBack::SkillStun},
    {&Player::isHandleDamageAttackNormal, true, {.grabHalves = true},
     Extra::DashCooldownLeft, HitAnimation::Normal, KnockBack::Normal},
    {&Player::isHandleDamageAttackStun, true, {.times = 3, .grabHalves = true, .dashTwoThirds = true},
     Extra::FlashReArm, HitAnimation::None, KnockBack::Stun},
    {&Player::isHandleDamageSubAttack, true, {.times = 2},
     Extra::None, HitAnimation::None, KnockBack::SubAttack},
};
constexpr Reaction kGuardReactions[] = {
    {&Player::isHandleGuardAttackNormal, false, {.divide = 3},
     Extra::None, HitAnimation::None, KnockBack::Guard},
    {&Player::isHandleGuardAttackStun, false, {},
     Extra::FlashReArm, HitAnimation::None, KnockBack::GuardStun},
    {&Player::isHandleGuardSkillNormal, false, {.magic = true, .half = true, .divide = 3},
     Extra::None, HitAnimation::None, KnockBack::Guard},
    {&Player::isHandleGuardSkillStun, false, {.magic = true},
     Extra::FlashReArm, HitAnimation::None, KnockBack::GuardStun},
};
// clang-format on

// Single-precision float, truncated toward zero at every step, as the stats are balanced for.
int HitAmount(const Amount& a, const Player& attacker, const Player& victim) {
  const int stat = a.magic ? attacker.magic : attacker.damage;
  int amount = static_cast<int>((100.0f - victim.damageReductionRate) * static_cast<float>(stat) / 100.0f);
  if (a.half) amount = static_cast<int>(static_cast<float>(amount) * 0.5f);
  amount *= a.times;
  if (a.grabHalves && attacker.isGrabing) amount /= 2;
  if (a.dashTwoThirds && (attacker.isFlash || attacker.isDash)) amount = amount * 2 / 3;
  amount /= a.divide;
  if (attacker.isPowerUp) amount = static_cast<int>(static_cast<float>(amount) * 1.5f);
  return amount;
}

void ApplyExtra(Extra extra, Player& victim, Player& attacker) {
  switch (extra) {
    case Extra::None:
      break;
    case Extra::SkillRushLock:
      victim.timeDisableRush = 0.0f;
      victim.isDisableRush = true;
      victim.isRush = true;
      break;
    case Extra::DashCooldownLeft:
      if (attacker.isDash) attacker.timeDisableDash = attacker.maxTimeDisableDash - 0.06f;
      break;
    case Extra::FlashReArm:
      // Landing a stun with energy to spare opens the flash follow-up.
      if (attacker.energy >= fight_rules::kFlashEnergy) attacker.isDisableFlash = false;
      break;
  }
}

void PlayHitAnimation(HitAnimation animation, Player& p) {
  if (animation == HitAnimation::None) return;
  fighter_detail::SetAnimatorBool(p, "StunDamage", false);
  if (animation == HitAnimation::Normal) {
    fighter_detail::FadeIntoHit(p, "Damage" + std::to_string(p.countDamage + 1), 0.06f);
    p.countDamage = (p.countDamage + 1) % 4;
  } else {
    fighter_detail::FadeIntoHit(p, p.countDamageSkill == 0 ? "Damage2" : "Damage3", 0.08f);
    p.countDamageSkill = (p.countDamageSkill + 1) % 2;
  }
}

void StartKnockBack(KnockBack kind, Player& p) {
  p.isKnockBack = kind == KnockBack::Normal || kind == KnockBack::Skill || kind == KnockBack::Guard;
  switch (kind) {
    case KnockBack::Normal:
      p.Restart(p.cRush, p.HandleDamage(p.maxTimeDamage, p.forceDamage, false));
      break;
    case KnockBack::Skill:
      p.Restart(p.cRush, p.HandleDamage(0.04f, p.forceDamage * 2.0f, true));
      break;
    case KnockBack::Stun:
      p.StopSequence(p.cRush);
      p.Restart(p.cStun, p.HandleStunDamage(p.maxTimeStunDamage, p.forceStunDamage, 1.0f));
      break;
    case KnockBack::SkillStun:
      p.StopSequence(p.cRush);
      p.Restart(p.cStun, p.HandleStunDamage(p.maxTimeStunDamage, p.forceStunDamage, 1.75f));
      break;
    case KnockBack::SubAttack:
      p.StopSequence(p.cRush);
      p.Restart(p.cStun, p.HandleStunDamage(p.maxTimeStunDamage / 3.0f, p.forceStunDamage / 1.1f, 1.0f));
      break;
    case KnockBack::Guard:
      p.Restart(p.cRush, p.HandleGuard(p.maxTimeDamage, p.forceDamage));
      break;
    case KnockBack::GuardStun:
      p.Restart(p.cStun, p.HandleGuardStun(p.maxTimeStunDamage, p.forceStunDamage, 1.0f));
      break;
  }
}

void React(const Reaction& r, Player& victim) {
  if (!(victim.*r.flag)) return;
  victim.*r.flag = false;
  Player* attacker = victim.enemyScript.get();
  if (!attacker) return;
  if (r.isDamage) {
    if (victim.isDash) victim.DisableDash();
    // Reaching out or already holding: either way the grab is over.
    if (victim.isGrab || victim.isGrabing) victim.EndGrab();
    victim.isPressFlash = false;
  }
  // Every hit taken brings the victim's own power-up closer.
  victim.timeDisablePowerUp += 0.25f;
  victim.directionMove = engine::Vector2::zero();
  victim.UpdateHP(victim.hp - HitAmount(r.amount, *attacker, victim));
  PlayHitAnimation(r.animation, victim);
  // A hit that kills starts no knock-back: the death fall follows in this frame.
  if (victim.hp >= 1) StartKnockBack(r.knockBack, victim);
  // After the knock-back's start, which clears the victim's rush, so the skill hit's rush lock holds.
  ApplyExtra(r.extra, victim, *attacker);
}

// A skill hit holds the victim as rushing for 0.15 s.
void RunRushLock(Player& p) {
  if (!p.isDisableRush) return;
  p.timeDisableRush += engine::Time::deltaTime();
  if (p.timeDisableRush < 0.15f) return;
  p.isRush = false;
  p.isDisableRush = false;
  p.timeDisableRush = 0.0f;
}

}  // namespace

void Player::HandleReactionFlags() {
  for (const Reaction& r : kDamageReactions) React(r, *this);
  RunRushLock(*this);
  for (const Reaction& r : kGuardReactions) React(r, *this);
}

}  // namespace game
