// The specials fixture fitted for the ranged moves: an explosion template and one skill projectile on
// the match controller, a bomb kind and the two launch points on each fighter, and helpers that put
// projectiles in flight far above the fighters, where only what a test places meets them.
#pragma once

#include <string>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/sphere_collider.h"
#include "game/fighter/exploding_projectile.h"
#include "game/fighter/projectile_mover.h"
#include "tests/game/fighter/specials_fixture.h"

namespace fight_test {

using game::Player;

inline constexpr float kSkyY = 200.0f;  // height of the test's own projectiles: nothing else up there

class RangedTest : public SpecialsTest {
 protected:
  void Begin() {
    SpecialsTest::Begin();
    gm().explosionEffect = Effect("Explosion");
    impact = Effect("Impact");
    skillTemplate = Orb("SkillOrb", 1.0f)->AddComponent<game::ProjectileMover>();
    gm().listSkill = {skillTemplate->gameObject()};
    bombTemplate = Orb("Bomb", 0.5f)->AddComponent<game::ECExplodingProjectile>();
    bombTemplate->impactPrefab = impact;
    bombTemplate->explosionPrefab = gm().explosionEffect;
    for (game::Player* p : {&user(), &opponent()}) {
      MakeReady(*p);
      Fx(*p, "LaserRight")->SetActive(false);
      p->idSkill = 0;
      engine::Transform* box = p->bodyBox->transform();
      p->spawnLocator = engine::CreateGameObject("SpawnLocator", box)->transform();
      p->spawnLocator->SetLocalPosition({0.0f, 0.0f, 2.0f});
      p->spawnLocatorMuzzleFlare = engine::CreateGameObject("SpawnLocatorMuzzleFlare", box)->transform();
      p->spawnLocatorMuzzleFlare->SetLocalPosition({0.0f, 0.0f, 1.5f});
      game::Player::projectile kind;
      kind.name = "Bomb";
      kind.bombPrefab = bombTemplate->gameObject();
      kind.muzzleflare = Effect("Muzzle");
      kind.min = 2000.0f;
      kind.max = 3000.0f;
      p->bombList = {kind};
      p->bombType = 0;
    }
    Frames(1);  // the fighters take their facing and scale
  }

  // Magic 60 and damage 100 against a 25 % reduction: magic hits have a base of 45, attack hits 75.
  static void KnownStats(Player& attacker, Player& victim) {
    attacker.magic = 60;
    attacker.damage = 100;
    victim.damageReductionRate = 25.0f;
    victim.maxHP = 1000;
    victim.UpdateHP(1000);
  }
  // Held up as the guard clip's event leaves it.
  static void Guard(Player& p) {
    Play(p, "Guard");
    p.animator->SetBool("Guard", true);
    p.isGuarding = true;
    p.onceTimeEventGuard = false;
  }

  // Tagged "FX" like every projectile: a sphere on a body of its own, no gravity.
  static engine::GameObject* Orb(const char* name, float radius) {
    engine::GameObject* go = engine::CreatePrefab(name);
    go->tag = "FX";
    go->AddComponent<engine::Rigidbody>()->useGravity = false;
    go->AddComponent<engine::SphereCollider>()->radius = radius;
    return go;
  }

  game::ProjectileMover* LaunchSkill(engine::Vector3 at, engine::Vector3 forward) {
    return engine::Instantiate(*skillTemplate, at, engine::Quaternion::LookRotation(forward));
  }
  // A bomb already under way, as a fire push leaves it.
  game::ECExplodingProjectile* LaunchBomb(engine::Vector3 at, engine::Vector3 velocity) {
    game::ECExplodingProjectile* bomb =
        engine::Instantiate(*bombTemplate, at, engine::Quaternion::identity());
    bomb->GetComponent<engine::Rigidbody>()->velocity = velocity;
    return bomb;
  }
  // A solid block of the arena, neither a fighter nor a projectile.
  static engine::GameObject* Wall(engine::Vector3 at) {
    engine::GameObject* wall = engine::CreateGameObject("Wall");
    wall->transform()->SetPosition(at);
    wall->AddComponent<engine::BoxCollider>()->size = {10.0f, 10.0f, 1.0f};
    return wall;
  }

  // Live copies named `name` in the running scene.
  static int Count(const std::string& name) {
    int n = 0;
    for (engine::GameObject* go : engine::World::Current().Objects(false)) n += go->name == name ? 1 : 0;
    return n;
  }
  static engine::Vector3 Velocity(const engine::Component& c) {
    return c.gameObject()->GetComponent<engine::Rigidbody>()->velocity;
  }

  game::ProjectileMover* skillTemplate = nullptr;
  game::ECExplodingProjectile* bombTemplate = nullptr;
  engine::GameObject* impact = nullptr;
};

}  // namespace fight_test
