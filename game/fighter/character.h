// Character: the animation-event relay on a fighter's animated model. The clips' events name these
// methods; each acts on the fighter two levels up. An int argument 0 switches a state on, any other
// value off.
#pragma once

#include "engine/core/component.h"
#include "engine/core/object.h"

namespace game {

class Player;

class Character : public engine::Behaviour<Character> {
 public:
  engine::Ref<Player> player;  // the Player on the parent of this object's parent

  // Finds the fighter and takes every event below from the animator on this object.
  void Awake() override;

  void ShowAttackBox(int type);
  void Rush(int type);
  void SetIsAttackStun(int type);
  void SetHandleDash();
  void SetHandleCharging();
  void SetHandleGrab(int type);
  void ShowUltimate(int type);
  void ZoomCameraForCinematic(float size);
  void ShowEnergyEffect(int type);
  void Fire();
  void ComboFire();
  void EndZoomCameraForGrab();
  void SetIsReadyAttack();
  void SetIsReadyAttackForIdle();
  void EndCameraCinematicForSkill();
  void CreateSkill();
  void SetIsCanControlMove(int type);
  void SetIsCanControlMoveForGuard(int type);
  void ShowSubEnergyEffect(int type);
  void ShowElectricExplosion();
  void SetIsAttackSub(int type);
  void SetIsGuarding();
  void SetAttackBoxDefault();
  void SetAttackBoxSubAttack();
  void SetIsSkilling(int type);

 private:
  // Calls `op` on the fighter, if there is one.
  template <class... Args>
  void Relay(void (Player::*op)(Args...), Args... args);
};

}  // namespace game
