#include "game/fighter/body_box.h"

#include "engine/core/game_object.h"
#include "engine/core/math/quaternion.h"
#include "engine/core/transform.h"
#include "engine/physics/collider.h"
#include "game/fighter/player.h"
#include "game/fighter/player_control_internal.h"

namespace game {

namespace {

enum class Is { Yes, No, Any };

bool Matches(Is rule, bool value) { return rule == Is::Any || (rule == Is::Yes) == value; }

// Which reaction a touch raises, first match wins: against a guard a grab outranks a stun, against an
// open fighter a stun outranks a grab.
struct HitRule {
  Is guarding, grab, stunAttack, attackSub;
  bool Player::*flag;
};
constexpr HitRule kHitRules[] = {
    {Is::Yes, Is::Yes, Is::Any, Is::Any, &Player::isHandleDamageAttackNormal},  // a grab breaks the guard
    {Is::Yes, Is::No, Is::Yes, Is::Any, &Player::isHandleGuardAttackStun},
    {Is::Yes, Is::No, Is::No, Is::Any, &Player::isHandleGuardAttackNormal},
    {Is::No, Is::Any, Is::Yes, Is::Any, &Player::isHandleDamageAttackStun},
    {Is::No, Is::Yes, Is::No, Is::Any,
     &Player::isHandleDamageSkillNormal},  // a landed grab hurts like a skill
    {Is::No, Is::No, Is::No, Is::Yes, &Player::isHandleDamageSubAttack},
    {Is::No, Is::No, Is::No, Is::No, &Player::isHandleDamageAttackNormal},
};

Player* PlayerOn(engine::Transform* t) { return t ? t->gameObject()->GetComponent<Player>() : nullptr; }

// A wall turns only a knock-back that drives into it (against its forward, which faces into the ring):
// the floor under a fighter knocked along it would otherwise send the fighter back at its enemy. A push
// along the wall's face, up to rounding, is not into it.
bool DrivesInto(const Player& p, const engine::Transform& wall) {
  constexpr float kAlongTheFace = 1e-3f;
  return engine::Vector3::Dot(-p.directionStun, wall.forward()) < -kAlongTheFace;
}

}  // namespace

void BodyBox::Awake() { player = PlayerOn(transform()->parent()); }

void BodyBox::OnTriggerEnter(engine::Collider& other) {
  if (!other.CompareTag("AttackBox") || !player) return;
  engine::Transform* box = other.transform()->parent();
  Player* attacker = PlayerOn(box ? box->parent() : nullptr);
  if (!attacker) return;
  Player& victim = *player;

  const bool guardBroken = victim.isGuarding && attacker->isGrab;
  for (const HitRule& r : kHitRules) {
    if (Matches(r.guarding, victim.isGuarding) && Matches(r.grab, attacker->isGrab) &&
        Matches(r.stunAttack, attacker->isStunAttack) && Matches(r.attackSub, attacker->isAttackSub)) {
      victim.*r.flag = true;
      break;
    }
  }
  if (guardBroken) {
    victim.isGuarding = false;
    fighter_detail::SetAnimatorBool(victim, "Guard", false);
  }
  if (attacker->isGrab) {
    victim.isPressGuardDown = false;
    victim.isPressGuardUp = true;
    attacker->Grab();
    attacker->isGrab = false;
  }
  if (attacker->isDasing) attacker->isDasing = false;
  other.gameObject()->SetActive(false);
}

void BodyBox::OnTriggerStay(engine::Collider& other) {
  if (!player) return;
  Player& self = *player;
  if (other.CompareTag("BodyBox")) {
    // A stun attack knocks back instead of pushing.
    const Player* enemy = PlayerOn(other.transform()->parent());
    if (enemy && enemy->isRush && !enemy->isStunAttack) self.isFollowEnemy = true;
    return;
  }
  if (!other.CompareTag("Wall")) return;
  const engine::Transform& wall = *other.transform();
  if (self.isStun && DrivesInto(self, wall)) self.directionStun = ReboundDirection(wall);
  if (!self.isDeath) return;
  if (other.gameObject()->name == "Bot") {
    fighter_detail::SetAnimatorBool(self, "Death", true);
    return;
  }
  if (DrivesInto(self, wall)) self.directionStun = ReboundDirection(wall);
}

engine::Vector3 BodyBox::ReboundDirection(const engine::Transform& wall) const {
  const engine::Vector3 n = transform()->forward().normalized();
  // The angle that would pick the turn's side is measured about its own target vector, so only rounding
  // could make it negative: the turn is always -angleStun.
  const float turn = -angleStun;
  const float side = player ? static_cast<float>(player->direction) : 1.0f;
  return engine::Quaternion::AngleAxis(turn, wall.up() * side) * -n;
}

}  // namespace game
