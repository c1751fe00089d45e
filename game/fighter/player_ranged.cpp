// Player ranged moves: the fire bombs, the skill projectile, the ultimate's beam, and the cinematic
// camera and time stop the skill and the power-up put on the opponent. The press only pays; these are
// the animation events that make the moves happen.
#include "engine/core/game_object.h"
#include "engine/core/math/quaternion.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/material.h"
#include "game/fighter/exploding_projectile.h"
#include "game/fighter/fight_camera.h"
#include "game/fighter/fighter_controller.h"
#include "game/fighter/match_link.h"
#include "game/fighter/player.h"
#include "game/fighter/player_control_internal.h"
#include "game/fighter/projectile_mover.h"

namespace game {

namespace {

using engine::Vector3;
using fighter_detail::BodyBoxChild;
using fighter_detail::RootChild;
using fighter_detail::SetAnimatorBool;
using fighter_detail::SetShown;

constexpr float kComboFireGap = 0.25f;
constexpr float kSkillAhead = 3.0f;

// The gap between two combo bombs: physics time that stands still while the thrower is frozen.
engine::Sequence WaitComboGap(const Player& p) {
  float t = 0.0f;
  while (t <= kComboFireGap) {
    co_await engine::WaitFixedStep();
    if (!p.isStopTime) t += engine::Time::fixedDeltaTime();
  }
}

}  // namespace

void Player::Fire() {
  // The bomb has left: the press is used up, so the clip does not play again from Idle.
  SetAnimatorBool(*this, "Fire", false);
  if (bombType < 0 || bombType >= static_cast<int>(bombList.size())) return;
  const projectile& kind = bombList[static_cast<size_t>(bombType)];
  if (kind.muzzleflare && spawnLocatorMuzzleFlare)
    engine::Instantiate(*kind.muzzleflare, spawnLocatorMuzzleFlare->position(),
                        spawnLocatorMuzzleFlare->rotation());
  if (!kind.bombPrefab || !spawnLocator) return;
  engine::GameObject* bomb =
      engine::Instantiate(*kind.bombPrefab, spawnLocator->position(), spawnLocator->rotation());
  // A missile homes on the opponent's body: a search by the fighters' tag may well find the thrower.
  if (auto* behaviour = bomb->GetComponent<ECExplodingProjectile>(); behaviour && enemyScript)
    behaviour->missileTarget =
        enemyScript->bodyBox ? enemyScript->bodyBox->transform() : enemyScript->transform();
  auto* body = bomb->GetComponent<engine::Rigidbody>();
  if (!body) return;
  body->AddForce(spawnLocator->forward() * engine::Random::Range(kind.min, kind.max));
  if (Torque) body->AddTorque(spawnLocator->up() * engine::Random::Range(Tor_min, Tor_max));
}

void Player::ComboFire() { Restart(comboFireCoroutine, HandleComboFire()); }

engine::Sequence Player::HandleComboFire() {
  engine::Time::SetFixedDeltaTime(0.02f);
  engine::Time::SetTimeScale(1.0f);
  isDelayButton = true;
  Fire();
  co_await WaitComboGap(*this);
  Fire();
  if (ai) ai->onceTimeChooseSkill = true;
  co_await WaitComboGap(*this);
  Fire();
}

void Player::CreateSkill() {
  const MatchLink* gm = RunningMatch();
  if (!gm || !spawnLocator || idSkill < 0 || idSkill >= static_cast<int>(gm->listSkill.size())) return;
  const engine::GameObject* skill = gm->listSkill[static_cast<size_t>(idSkill)].get();
  if (!skill) return;
  const Vector3 at = spawnLocator->position() + spawnLocator->forward().normalized() * kSkillAhead;
  engine::Instantiate(*skill, at, spawnLocator->rotation());
}

void Player::ZoomCameraForCinematic(float size) {
  MatchLink* gm = RunningMatch();
  if (!gm) return;
  // The other fighter's cinematic came first (both started in one frame): this one plays on once that
  // ends, without a zoom of its own, so the two never freeze each other for good.
  if (isStopTime) return;
  // Only a running move owns a cinematic: a clip entered as its move ended (an ultimate replayed after a
  // hit) would leave the camera zoomed with nothing to end it.
  if (!fighter_detail::RunsCinematicMove(*this)) return;
  if (gm->mapMaterial) gm->mapMaterial->SetColor("_EmissionColor", engine::Color(0.0f, 0.0f, 0.0f, 1.0f));
  if (FightCamera* cam = gm->fightCamera()) cam->ZoomForCinematicOn(*this, size);
  // A close shot leaves the opponent out of frame, so it waits; a wide one keeps it in play.
  if (enemyScript) enemyScript->isStopTime = size < FightCamera::kWideSize;
}

void Player::EndCameraCinematicForSkill() {
  SetAnimatorBool(*this, "Ultimate", false);
  SetAnimatorBool(*this, "Skill1", false);
  MatchLink* gm = RunningMatch();
  if (FightCamera* cam = gm ? gm->fightCamera() : nullptr) cam->isCinematic = false;
  if (gm && gm->mapMaterial) gm->mapMaterial->SetColor("_EmissionColor", gm->mapDefaultColor);
  SetShown(RootChild(*this, "Energy"), false);
  if (enemyScript) enemyScript->isStopTime = false;
}

void Player::ShowUltimate(int type) {
  engine::GameObject* laser = BodyBoxChild(*this, "LaserRight");
  // Only a running ultimate has a beam: the clip fading out after the ultimate ended (or replayed after
  // a hit) must not bring it back.
  if (type != 0 || !isUltimating) {
    SetShown(laser, false);
    return;
  }
  // A clip replayed after a hit must not lengthen the beam that is already out.
  const bool alreadyOut = fighter_detail::IsShown(laser);
  SetShown(laser, true);
  if (laser) laser->transform()->SetLocalScale(direction == 1 ? localScaleLaserRight : localScaleLaserLeft);
  if (!alreadyOut) timeUltimate = 0.0f;
}

void Player::SetProjectilesStopMove(bool isStopMove) {
  for (ECExplodingProjectile* bomb : engine::FindObjectsOfType<ECExplodingProjectile>())
    bomb->isStopMove = isStopMove;
  for (ProjectileMover* skill : engine::FindObjectsOfType<ProjectileMover>()) skill->isStopMove = isStopMove;
}

}  // namespace game
