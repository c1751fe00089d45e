#include "content/fighter_templates.h"
#include "content/game_sounds.h"

#include <algorithm>
#include <memory>

#include "content/arena.h"
#include "content/effect_templates.h"
#include "content/fight_plane.h"
#include "content/fighter_controller.h"
#include "content/fighter_model.h"
#include "content/fighter_palette.h"
#include "content/scene_parts.h"
#include "engine/anim/animation_curve.h"
#include "engine/anim/animator.h"
#include "engine/anim/animator_preset.h"
#include "engine/audio/audio_source.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/particle_system.h"
#include "game/bot/ai.h"
#include "game/effects/rotate_object.h"
#include "game/effects/uv_scroll.h"
#include "game/fighter/body_box.h"
#include "game/fighter/character.h"
#include "game/fighter/laser_controller.h"
#include "game/fighter/player.h"

namespace content {

namespace {

using engine::GameObject;
using engine::Transform;
using engine::Vector3;

// Camera anchors stay on the fighter's own plane (local x 0): the root is mirrored along x as the
// fighter turns, and an anchor off that plane would swap sides with it.
// At the spawn height the anchors sit at the camera's fixed height, so the first frame is already level.
constexpr float kCameraAnchorHeight = kCameraHeight - kSpawnHeight;
constexpr float kCameraFarReach = 18.0f;

engine::BoxCollider* AddBox(GameObject* go, bool isTrigger, Vector3 center, Vector3 size) {
  auto* box = go->AddComponent<engine::BoxCollider>();
  box->isTrigger = isTrigger;
  box->center = center;
  box->size = size;
  return box;
}

GameObject* Effect(const char* name, Transform* parent, Vector3 position, const ParticleLook& look) {
  GameObject* go = Node(name, parent, position);
  AddParticles(go, look);
  go->SetActive(false);
  return go;
}

// "Model" → "Character" → body: the holder turns, the model animates, the body is drawn.
GameObject* BuildModel(Transform* root, const FighterProfile& profile, int id) {
  GameObject* holder = Node("Model", root, {}, {0, kModelHolderYaw, 0});
  GameObject* model = Node("Character", holder->transform());
  // Scenes are registered only once the controller parsed, so a failure here is our own bug.
  model->AddComponent<engine::Animator>(LoadFighterController().value.value());
  // The shared controller plays the combo fire clip for the characters that throw three bombs.
  model->AddComponent<engine::AnimatorPreset>()->ints = {{"FireShots", profile.fireShots}};
  model->AddComponent<game::Character>();  // relays the clips' events to the fighter
  return BuildFighterBody(model->transform(), profile.look, id);
}

// The ultimate's beam, drawn straight along its forward from where it starts: a white-hot core inside a
// wider glow of the fighter's accent. Its controller sizes both layers and cuts them where the beam stops;
// the overall size lets a full-grown beam reach across the usual fighting distances.
constexpr float kBeamWidth = 0.7f;
constexpr float kBeamOverallSize = 2.5f;
constexpr float kBeamGlowWidth = 3.0f;  // times the core's

void BuildBeam(Transform* bodyBox, Vector3 at, engine::Color accent, const EffectTemplates& effects) {
  GameObject* laser = Node("LaserRight", bodyBox, at);
  Transform* scaler = Node("Scale", laser->transform())->transform();
  // Standing still in the beam's own space, every particle draws the whole beam as it is this frame.
  const ParticleLook ray{.size = kBeamWidth,
                         .speed = 0.0f,
                         .lifetime = 0.1f,
                         .rate = 60.0f,
                         .loop = true,
                         .mode = engine::ParticleRenderMode::Stretch,
                         .shape = engine::ParticleShape::Cone,
                         .shapeAngle = 0.0f,
                         .space = engine::ParticleSimulationSpace::Local};
  ParticleLook core = ray;
  core.color = engine::Color::Lerp(accent, engine::Color::white(), 0.75f);
  core.color.a = 0.5f;
  ParticleLook glow = ray;
  glow.color = accent;
  glow.color.a = 0.25f;
  engine::ParticleSystem* coreLayer = AddParticles(Node("Core", scaler), core);
  engine::ParticleSystem* glowLayer =
      AddParticles(Node("Glow", scaler, {}, {}, {kBeamGlowWidth, kBeamGlowWidth, 1.0f}), glow);
  laser->SetActive(false);

  auto* beam = laser->AddComponent<game::LaserController>();
  beam->width = kBeamWidth;
  beam->OvarAll_Size = kBeamOverallSize;
  beam->laser_add = coreLayer;
  beam->laser_alpha = glowLayer;
  beam->trf_scaleController = scaler;
  beam->hit_effect = effects.beamHit;
}

struct BodyBoxParts {
  GameObject* spawnLocator;
  GameObject* spawnLocatorMuzzleFlare;
};

BodyBoxParts BuildBodyBox(Transform* root, const FighterLook& look, const EffectTemplates& effects) {
  const float h = look.height;
  const float centre = 0.55f * h;
  GameObject* box = Node("BodyBox", root, {0, centre, 0});
  box->tag = "BodyBox";
  AddBox(box, true, {}, {std::max(2.0f, look.shoulderWidth), 0.9f * h, 2.4f});
  box->AddComponent<game::BodyBox>();
  Transform* t = box->transform();

  // A unit box scaled up: the match controller swaps its centre and size between the normal and the
  // long sub-attack reach in these units.
  GameObject* attack = Node("AttackBox", t, {0, 0, 2.5f}, {}, Vector3::one() * 4.0f);
  attack->tag = "AttackBox";
  AddBox(attack, true, {}, Vector3::one());
  attack->SetActive(false);

  const engine::Color accent = look.accent;
  GameObject* dashTrail = Effect("MagicFlashRight", t, {0, 0, -1.5f},
                                 {.color = accent,
                                  .size = 1.2f,
                                  .speed = 1.0f,
                                  .lifetime = 0.35f,
                                  .rate = 60.0f,
                                  .loop = true,
                                  .mode = engine::ParticleRenderMode::Stretch});
  // Shown as the dash takes off: the whoosh plays each time.
  dashTrail->AddComponent<engine::AudioSource>()->clip = std::make_shared<engine::AudioClip>(sounds::kWhoosh);
  Effect("EnergyEffectRight", t, {},
         {.color = accent, .size = 1.6f, .speed = 3.0f, .lifetime = 0.6f, .rate = 50.0f, .loop = true});
  BuildBeam(t, {0, 0.15f * h, 1.5f}, accent, effects);
  Effect("DustRight", t, {0, -centre, 0},
         {.color = engine::Color::FromBytes(200, 185, 150),
          .size = 2.5f,
          .speed = 6.0f,
          .lifetime = 0.5f,
          .rate = 100.0f,
          .duration = 0.5f});

  Node("StartVectorDashUp", t, {}, {-30.0f, 0, 0});  // up and towards the enemy
  Node("PositionTele", t, {0, -centre, -5.0f});      // feet level, behind this fighter
  return {Node("SpawnLocator", t, {0, 0.15f * h, 2.0f}),
          Node("SpawnLocatorMuzzleFlare", t, {0, 0.15f * h, 1.8f})};
}

// The powered fighter stands in a see-through column of energy that spins and flows upward-round.
void BuildAuraColumn(Transform* aura, const FighterLook& look) {
  engine::Color glow = look.accent;
  glow.a = 0.3f;
  const float across = std::max(3.0f, 1.4f * look.shoulderWidth);
  GameObject* column =
      Shape("AuraColumn", aura, engine::PrimitiveType::Cylinder,
            PatternedMaterial(aura->parent()->gameObject()->name + "Aura", glow, "energy", {2, 1}), {},
            {across, 0.55f * look.height, across});
  column->AddComponent<game::RotateObject>()->speed = 90.0f;
  column->AddComponent<game::UvScroll>()->scrollSpeed = 0.8f;
}

void BuildAnchors(Transform* root, const FighterLook& look) {
  const float h = look.height;
  const engine::Color accent = look.accent;
  GameObject* aura =
      Effect("PowerUp", root, {0, 0.5f * h, 0},
             {.color = accent, .size = 2.0f, .speed = 4.0f, .lifetime = 0.8f, .rate = 40.0f, .loop = true});
  BuildAuraColumn(aura->transform(), look);
  Effect("Energy", root, {0, 0.5f * h, 0},
         {.color = look.primary, .size = 3.0f, .speed = 1.0f, .lifetime = 0.5f, .rate = 30.0f, .loop = true});
  Effect("ElectricExplosion", root, {0, 0.5f * h, 0},
         {.color = engine::Color::FromBytes(170, 230, 255),
          .size = 3.5f,
          .speed = 14.0f,
          .lifetime = 0.4f,
          .rate = 150.0f,
          .duration = 1.5f});
  Node("HitPosition", root, {0, 0.6f * h, 0});
  Node("PositionGuard", root, {0, 0.6f * h, 0});
  // The fight camera copies the anchor's rotation: looking along world −x.
  Node("PositionCameraNormal", root, {0, kCameraAnchorHeight, 0}, {0, kFightPlaneYaw, 0});
  Node("PositionCameraFar1", root, {0, kCameraAnchorHeight, kCameraFarReach}, {0, kFightPlaneYaw, 0});
  Node("PositionCameraFar2", root, {0, kCameraAnchorHeight, -kCameraFarReach}, {0, kFightPlaneYaw, 0});
}

// Starts gently and stops firmly: a rush keeps most of its speed, then brakes (value 0 = full speed).
engine::AnimationCurve RushCurve() {
  return engine::AnimationCurve({{0.0f, 0.0f, 0.0f, 0.0f}, {1.0f, 1.0f, 2.0f, 2.0f}});
}

}  // namespace

GameObject* BuildFighterTemplate(int id, const EffectTemplates& effects) {
  const FighterProfile& profile = FighterProfiles().at(static_cast<size_t>(id));
  const FighterLook& look = profile.look;

  GameObject* root = engine::CreatePrefab(FighterName(id));
  root->tag = "Player";
  Transform* t = root->transform();

  // Fighters fly: no gravity; the fight plane is world y–z, so x never moves and nothing spins them.
  auto* body = root->AddComponent<engine::Rigidbody>();
  body->useGravity = false;
  body->constraints =
      engine::RigidbodyConstraints::FreezePositionX | engine::RigidbodyConstraints::FreezeRotation;
  // Inside the body box on every side, so the body box meets a wall (and a dying fighter "Bot") before
  // this one is pushed back from it.
  AddBox(root, false, {0, 0.55f * look.height, 0}, {2.0f, 0.8f * look.height, 2.0f});

  GameObject* skin = BuildModel(t, profile, id);
  BodyBoxParts parts = BuildBodyBox(t, look, effects);
  BuildAnchors(t, look);

  auto* player = root->AddComponent<game::Player>();
  player->idSkill = profile.idSkill;
  player->skinGO = skin;
  player->curveRush = RushCurve();
  player->spawnLocator = parts.spawnLocator->transform();
  player->spawnLocatorMuzzleFlare = parts.spawnLocatorMuzzleFlare->transform();
  player->bombList = effects.bombs;
  player->bombType = profile.bombType;

  // Every template carries the bot; it removes itself from the user's fighter and in Training.
  root->AddComponent<game::AI>()->player = player;
  return root;
}

}  // namespace content
