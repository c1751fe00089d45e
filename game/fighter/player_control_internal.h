// Small helpers shared by the fighter's frame step, physics step, input and special moves.
#pragma once

#include <string_view>

#include "engine/anim/animator.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/render/particle_system.h"
#include "game/fighter/player.h"

namespace game::fighter_detail {

// A fighter without an animator (a bare test object) simply shows nothing.
inline void SetAnimatorBool(Player& p, std::string_view name, bool value) {
  if (p.animator) p.animator->SetBool(name, value);
}

inline bool AnimatorInState(const Player& p, std::string_view state) {
  return p.animator && p.animator->IsInState(0, state);
}

// A hit cuts the fighter's own move off for good: nothing more of the clip it was playing fires (a
// lunge still to come would carry it back at the attacker), and an attack box that clip left live goes.
inline void FadeIntoHit(Player& p, std::string_view state, float seconds) {
  if (p.animator) p.animator->CrossFade(state, seconds, engine::FadeEvents::DestinationOnly);
  p.ShowAttackBox(1);
}

// The presses of a chain and of a grab, whichever of them no transition has taken yet: a press left
// over would replay its attack in the next chain.
inline void DropAttackPresses(Player& p) {
  for (const char* name : {"Attack1", "Attack2", "Attack3", "Attack4", "AttackSub", "Grab"})
    SetAnimatorBool(p, name, false);
}

// The four movement bools of the animator at once.
inline void SetMoveBools(Player& p, bool forward, bool back, bool up, bool down) {
  SetAnimatorBool(p, "IsMoveForward", forward);
  SetAnimatorBool(p, "IsMoveBack", back);
  SetAnimatorBool(p, "IsMoveUp", up);
  SetAnimatorBool(p, "IsMoveDown", down);
}

// A named child of "BodyBox", or of the fighter root; null when the template has none.
// A skill, an ultimate or a power-up is running: the moves whose clips zoom the camera and glow.
inline bool RunsCinematicMove(const Player& p) { return p.isSkilling || p.isUltimating || p.isPowerUping; }

inline engine::GameObject* BodyBoxChild(const Player& p, const char* name) {
  engine::Transform* t = p.bodyBox ? p.bodyBox->transform()->Find(name) : nullptr;
  return t ? t->gameObject() : nullptr;
}

inline engine::GameObject* RootChild(const Player& p, const char* name) {
  engine::Transform* t = p.transform()->Find(name);
  return t ? t->gameObject() : nullptr;
}

inline bool IsShown(const engine::GameObject* go) { return go && go->activeSelf(); }

inline void SetShown(engine::GameObject* go, bool shown) {
  if (go) go->SetActive(shown);
}

// Shown with its particles started over.
inline void ShowPlaying(engine::GameObject* fx) {
  if (!fx) return;
  fx->SetActive(true);
  if (auto* particles = fx->GetComponent<engine::ParticleSystem>()) particles->Play();
}

// Shown, started over and turned the way the fighter faces.
inline void ShowFacing(const Player& p, engine::GameObject* fx, const engine::Vector3& right,
                       const engine::Vector3& left) {
  if (!fx) return;
  ShowPlaying(fx);
  fx->transform()->SetLocalScale(p.direction == 1 ? right : left);
}

}  // namespace game::fighter_detail
