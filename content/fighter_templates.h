// Fighter templates: one prefab per character, the object tree the fighter code walks.
//
//   CHARACTER#n             Player, AI, Rigidbody (fight plane only), BoxCollider, tag "Player"
//     Model                 model holder, turned to face the enemy
//       Character           the animated model (Animator, Character: the clips' event relay)
//         Body              skinGO: every drawn shape; the flash hides it
//           Chest           camera sway target (four first children down from the root)
//     BodyBox               trigger, tag "BodyBox", BodyBox (where hits land); turned to look at the
//                           enemy's body box
//       AttackBox           trigger, tag "AttackBox", hidden
//       MagicFlashRight, EnergyEffectRight, LaserRight, DustRight   effects, hidden, x mirrored
//       StartVectorDashUp   forward = dash launch direction
//       PositionTele        where an enemy's flash lands, behind this fighter
//       SpawnLocator, SpawnLocatorMuzzleFlare
//     PowerUp, Energy, ElectricExplosion   effects, hidden
//     HitPosition, PositionGuard           effect anchors
//     PositionCameraNormal, PositionCameraFar1, PositionCameraFar2   camera anchors
#pragma once

namespace engine {
class GameObject;
}

namespace content {

struct EffectTemplates;

// The model holder's starting yaw: three-quarters towards the viewer, so the chest faces the camera.
inline constexpr float kModelHolderYaw = 40.0f;

// The template of character `id` (0..11) as a prefab of the running world, carrying the fire kinds of
// `effects` and its beam's hit spark.
engine::GameObject* BuildFighterTemplate(int id, const EffectTemplates& effects);

}  // namespace content
