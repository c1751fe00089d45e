/*
 * Passes animation events from the model's clips on to the fighter two levels up. On waking it
 * looks up that fighter and registers one handler per table row with the Animator on its own
 * object. From then on an event goes from the handler, through its stored member pointer, to a
 * short method here, which calls the fighter's operation of the same name. Attack stun is the
 * exception: it writes the fighter's flag itself. Without a fighter the events are dropped.
 */
#include "game/fighter/character.h"

#include "engine/anim/animation_event.h"
#include "engine/anim/animator.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "game/fighter/player.h"

namespace game {

namespace {

// Every event the clips may raise, by the kind of argument it carries.
struct NoArgEvent {
  // The handler is registered under this string, so it has to match the event name in the clips;
  // renaming the method does not change it.
  const char* name;
  void (Character::*call)();
};
struct IntEvent {
  const char* name;
  void (Character::*call)(int);
};
struct FloatEvent {
  const char* name;
  void (Character::*call)(float);
};

// A new event needs a row here, or in the table for its argument type, as well as its method;
// without the row Awake registers no handler for it.
constexpr NoArgEvent kNoArgEvents[] = {
    {"SetHandleDash", &Character::SetHandleDash},
    {"SetHandleCharging", &Character::SetHandleCharging},
    {"Fire", &Character::Fire},
    {"ComboFire", &Character::ComboFire},
    {"EndZoomCameraForGrab", &Character::EndZoomCameraForGrab},
    {"SetIsReadyAttack", &Character::SetIsReadyAttack},
    {"SetIsReadyAttackForIdle", &Character::SetIsReadyAttackForIdle},
    {"EndCameraCinematicForSkill", &Character::EndCameraCinematicForSkill},
    {"CreateSkill", &Character::CreateSkill},
    {"ShowElectricExplosion", &Character::ShowElectricExplosion},
    {"SetIsGuarding", &Character::SetIsGuarding},
    {"SetAttackBoxDefault", &Character::SetAttackBoxDefault},
    {"SetAttackBoxSubAttack", &Character::SetAttackBoxSubAttack},
};
constexpr IntEvent kIntEvents[] = {
    {"ShowAttackBox", &Character::ShowAttackBox},
    {"Rush", &Character::Rush},
    {"SetIsAttackStun", &Character::SetIsAttackStun},
    {"SetHandleGrab", &Character::SetHandleGrab},
    {"ShowUltimate", &Character::ShowUltimate},
    {"ShowEnergyEffect", &Character::ShowEnergyEffect},
    {"SetIsCanControlMove", &Character::SetIsCanControlMove},
    {"SetIsCanControlMoveForGuard", &Character::SetIsCanControlMoveForGuard},
    {"ShowSubEnergyEffect", &Character::ShowSubEnergyEffect},
    {"SetIsAttackSub", &Character::SetIsAttackSub},
    {"SetIsSkilling", &Character::SetIsSkilling},
};
constexpr FloatEvent kFloatEvents[] = {
    {"ZoomCameraForCinematic", &Character::ZoomCameraForCinematic},
};

}  // namespace

// The fighter is the grandparent object's Player. If either level is missing, player stays null
// and the handlers are registered all the same, since each call checks it again.
void Character::Awake() {
  engine::Transform* parent = transform()->parent();
  engine::Transform* root = parent ? parent->parent() : nullptr;
  player = root ? root->gameObject()->GetComponent<Player>() : nullptr;

  auto* animator = GetComponent<engine::Animator>();
  if (!animator) return;
  // The member pointer is copied into the closure, which outlives this loop.
  for (const NoArgEvent& e : kNoArgEvents)
    animator->AddEventHandler(e.name, *this,
                              [this, call = e.call](const engine::AnimationEvent&) { (this->*call)(); });
  // The int goes on as the clip gives it; what it means is decided by the method called.
  for (const IntEvent& e : kIntEvents)
    animator->AddEventHandler(e.name, *this, [this, call = e.call](const engine::AnimationEvent& ev) {
      (this->*call)(ev.intParameter);
    });
  for (const FloatEvent& e : kFloatEvents)
    animator->AddEventHandler(e.name, *this, [this, call = e.call](const engine::AnimationEvent& ev) {
      (this->*call)(ev.floatParameter);
    });
}

// Args is deduced from both the member pointer and the values, so an argument whose type differs
// from the operation's parameter fails to compile instead of being converted.
template <class... Args>
void Character::Relay(void (Player::*op)(Args...), Args... args) {
  if (Player* p = player.get()) (p->*op)(args...);
}

void Character::ShowAttackBox(int type) { Relay(&Player::ShowAttackBox, type); }
void Character::Rush(int type) { Relay(&Player::Rush, type); }
// Set directly: the event's int follows the on-is-0 rule, the fighter's operation takes a bool.
void Character::SetIsAttackStun(int type) {
  // An event value of 0 sets the flag; 1, or any other value, clears it.
  if (Player* p = player.get()) p->isStunAttack = type == 0;
}
void Character::SetHandleDash() { Relay(&Player::SetHandleDash); }
void Character::SetHandleCharging() { Relay(&Player::SetHandleCharging); }
void Character::SetHandleGrab(int type) { Relay(&Player::SetHandleGrab, type); }
void Character::ShowUltimate(int type) { Relay(&Player::ShowUltimate, type); }
void Character::ZoomCameraForCinematic(float size) { Relay(&Player::ZoomCameraForCinematic, size); }
void Character::ShowEnergyEffect(int type) { Relay(&Player::ShowEnergyEffect, type); }
void Character::Fire() { Relay(&Player::Fire); }
void Character::ComboFire() { Relay(&Player::ComboFire); }
void Character::EndZoomCameraForGrab() { Relay(&Player::EndZoomCameraForGrab); }
void Character::SetIsReadyAttack() { Relay(&Player::SetIsReadyAttack); }
void Character::SetIsReadyAttackForIdle() { Relay(&Player::SetIsReadyAttackForIdle); }
void Character::EndCameraCinematicForSkill() { Relay(&Player::EndCameraCinematicForSkill); }
void Character::CreateSkill() { Relay(&Player::CreateSkill); }
void Character::SetIsCanControlMove(int type) { Relay(&Player::SetIsCanControlMove, type); }
void Character::SetIsCanControlMoveForGuard(int type) { Relay(&Player::SetIsCanControlMoveForGuard, type); }
void Character::ShowSubEnergyEffect(int type) { Relay(&Player::ShowSubEnergyEffect, type); }
void Character::ShowElectricExplosion() { Relay(&Player::ShowElectricExplosion); }
void Character::SetIsAttackSub(int type) { Relay(&Player::SetIsAttackSub, type); }
void Character::SetIsGuarding() { Relay(&Player::SetIsGuarding); }
void Character::SetAttackBoxDefault() { Relay(&Player::SetAttackBoxDefault); }
void Character::SetAttackBoxSubAttack() { Relay(&Player::SetAttackBoxSubAttack); }
void Character::SetIsSkilling(int type) { Relay(&Player::SetIsSkilling, type); }

}  // namespace game
