// Per-frame simulation steps: physics and animation.

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

#include "engine/anim/animator.h"
#include "engine/anim/animator_controller.h"
#include "engine/anim/animator_system.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/collision.h"
#include "engine/physics/physics.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/sphere_collider.h"

namespace {

// --- Animator: two fighters' animators on a 40-state controller, as one frame's animation step sees
// them. The "per_animator" counter is the time of one animator's update.

// Idle (looping, two events) plus 39 one-shot moves with three events each; Idle leaves for move i
// when "Move" equals i, every move returns at its end, and two any-state reactions sit on top, so an
// idle animator tests 41 transitions a frame.
// `text` with every '#' replaced by `n`.
std::string Numbered(std::string_view text, int n) {
  std::string out;
  for (char c : text) out += c == '#' ? std::to_string(n) : std::string(1, c);
  return out;
}

std::string FortyStateController() {
  std::string states = R"({"name": "Idle", "length": 1.2, "loop": true, "events": [
      {"time": 0.1, "function": "Breath", "int": 0}, {"time": 0.7, "function": "Breath", "int": 1}]})";
  std::string transitions = R"({"from": "AnyState", "to": "Move1", "canTransitionToSelf": false,
      "conditions": [{"parameter": "Hit"}]},
      {"from": "AnyState", "to": "Move2",
       "conditions": [{"parameter": "Stun"}, {"parameter": "Guard", "mode": "false"}]})";
  for (int i = 1; i < 40; ++i) {
    states += Numbered(R"(, {"name": "Move#", "length": 0.5, "events": [
        {"time": 0.05, "function": "ShowAttackBox", "int": 0},
        {"time": 0.2, "function": "Rush", "float": 1.5},
        {"time": 0.35, "function": "SetIsReadyAttack"}]})",
                       i);
    transitions += Numbered(R"(, {"from": "Idle", "to": "Move#", "duration": 0.1,
        "conditions": [{"parameter": "Move", "mode": "equals", "threshold": #}]},
        {"from": "Move#", "to": "Idle", "exitTime": 0.9, "duration": 0.1})",
                            i);
  }
  const std::string parameters = R"([{"name": "Move", "type": "int"}, {"name": "Speed", "type": "float"},
      {"name": "IsMoveForward", "type": "bool"}, {"name": "Guard", "type": "bool"},
      {"name": "Hit", "type": "trigger"}, {"name": "Stun", "type": "trigger"}])";
  return "{\"parameters\": " + parameters + ", \"defaultState\": \"Idle\", \"states\": [" + states +
         "], \"transitions\": [" + transitions + "]}";
}

struct TwoFighters {
  TwoFighters() {
    auto controller = engine::AnimatorController::Parse(FortyStateController(), "bench.json");
    if (!controller) throw std::runtime_error(controller.error);
    system = &engine.AddSystem<engine::AnimatorSystem>();
    for (int i = 0; i < 2; ++i) {
      auto* a = engine::CreateGameObject("Fighter" + std::to_string(i))
                    ->AddComponent<engine::Animator>(*controller);
      for (const char* name : {"Breath", "ShowAttackBox", "Rush", "SetIsReadyAttack"})
        a->AddEventHandler(name, [this](const engine::AnimationEvent&) { ++events; });
      animators[i] = a;
    }
  }
  engine::Engine engine;
  engine::AnimatorSystem* system = nullptr;
  engine::Animator* animators[2] = {};
  long events = 0;
};

void ReportPerAnimator(benchmark::State& state, const TwoFighters& f) {
  state.counters["per_animator"] =
      benchmark::Counter(2, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
  state.counters["events_per_frame"] =
      benchmark::Counter(static_cast<double>(f.events) / static_cast<double>(state.iterations()));
}

// Both fighters stand in Idle: the transition scan and the idle loop's events.
void BM_AnimatorStepIdle(benchmark::State& state) {
  TwoFighters f;
  for (auto _ : state) f.system->AnimationStep(1.0f / 60.0f);
  ReportPerAnimator(state, f);
}
BENCHMARK(BM_AnimatorStepIdle);

// Both fighters keep attacking: three parameter writes by name a frame, moves chained through
// cross-fades, their events dispatched.
void BM_AnimatorStepFighting(benchmark::State& state) {
  TwoFighters f;
  int frame = 0;
  for (auto _ : state) {
    for (engine::Animator* a : f.animators) {
      a->SetInteger("Move", 1 + (frame / 20) % 39);
      a->SetFloat("Speed", static_cast<float>(frame % 7));
      a->SetBool("IsMoveForward", (frame & 1) != 0);
    }
    f.system->AnimationStep(1.0f / 60.0f);
    ++frame;
  }
  ReportPerAnimator(state, f);
}
BENCHMARK(BM_AnimatorStepFighting);

// --- Physics: one physics step of a fight — two fighters (a root body with a solid box and two child
// trigger boxes each), four arena walls and twenty flying spheres that sweep a ray ahead of them.

namespace physics_scene {

using engine::Vector3;

constexpr int kFxLayer = 9;
constexpr int kSweepLayers = engine::Physics::DefaultRaycastLayers & ~(1 << kFxLayer);  // bombs pass bombs

// Flies straight at its own speed, as bombs do, and bounces off the walls it sees coming with one ray
// per step.
class Projectile : public engine::Behaviour<Projectile> {
 public:
  float radius = 0.2f;
  Vector3 flight;
  void FixedUpdate() override {
    if (!body) body = GetComponent<engine::Rigidbody>();
    float reach = flight.magnitude() * engine::Time::fixedDeltaTime() + radius;
    engine::RaycastHit hit;
    if (engine::Physics::Raycast(transform()->position(), flight, reach, hit, kSweepLayers) &&
        hit.gameObject()->CompareTag("Wall"))
      flight = Vector3::Reflect(flight, hit.normal);
    body->velocity = flight;
  }
  // A grazing approach touches the wall before the ray from the centre reaches it.
  void OnCollisionEnter(engine::Collision& c) override {
    Vector3 n = c.GetContact(0).normal;
    if (c.gameObject->CompareTag("Wall") && Vector3::Dot(flight, n) < 0) flight = Vector3::Reflect(flight, n);
  }

 private:
  engine::Ref<engine::Rigidbody> body;
};

// Holds a fighter on its spot by velocity each step, as the movement step does.
class Stand : public engine::Behaviour<Stand> {
 public:
  Vector3 home;
  void FixedUpdate() override {
    if (!body) body = GetComponent<engine::Rigidbody>();
    body->velocity = (home - transform()->position()) * 10.0f;
  }

 private:
  engine::Ref<engine::Rigidbody> body;
};

// Counts trigger stays so the dispatch has a receiver, as BodyBox does in a fight.
class Volume : public engine::Behaviour<Volume> {
 public:
  int stays = 0;
  void OnTriggerStay(engine::Collider&) override { ++stays; }
};

engine::BoxCollider* AddBox(engine::GameObject* go, Vector3 size, bool trigger) {
  auto* box = go->AddComponent<engine::BoxCollider>();
  box->size = size;
  box->isTrigger = trigger;
  return box;
}

void MakeFighter(const char* name, float z, bool facingBack) {
  engine::GameObject* root = engine::CreateGameObject(name);
  root->tag = "Player";
  root->transform()->SetPosition({0, 1, z});
  if (facingBack) {
    root->transform()->SetLocalEulerAngles({0, 180, 0});
    root->transform()->SetLocalScale({-1, 1, 1});
  }
  auto* rb = root->AddComponent<engine::Rigidbody>();
  rb->useGravity = false;
  rb->constraints = engine::RigidbodyConstraints::FreezeRotation;
  root->AddComponent<Stand>()->home = root->transform()->position();
  AddBox(root, {1, 2, 1}, false);
  engine::GameObject* bodyBox = engine::CreateGameObject("BodyBox", root->transform());
  bodyBox->tag = "BodyBox";
  AddBox(bodyBox, {1.2f, 2.2f, 1.2f}, true);
  bodyBox->AddComponent<Volume>();
  engine::GameObject* attackBox = engine::CreateGameObject("AttackBox", bodyBox->transform());
  attackBox->tag = "AttackBox";
  attackBox->transform()->SetLocalPosition({0, 0, 0.8f});
  AddBox(attackBox, {1, 1, 1}, true);
}

void MakeWall(const char* name, Vector3 at, Vector3 size) {
  engine::GameObject* wall = engine::CreateGameObject(name);
  wall->tag = "Wall";
  wall->transform()->SetPosition(at);
  AddBox(wall, size, false);
}

// The fight plane is y–z: walls left and right on z, floor and ceiling on y. The fighters' attack
// boxes reach into each other's body boxes, so trigger pairs stay every step.
void BuildFight() {
  MakeFighter("Player1", -0.8f, false);
  MakeFighter("Player2", 0.8f, true);
  MakeWall("Left", {0, 5, -10.5f}, {4, 12, 1});
  MakeWall("Right", {0, 5, 10.5f}, {4, 12, 1});
  MakeWall("Bot", {0, -0.5f, 0}, {4, 1, 22});
  MakeWall("Top", {0, 10.5f, 0}, {4, 1, 22});
  uint32_t seed = 12345;
  auto next = [&seed] {
    seed = seed * 1664525u + 1013904223u;
    return static_cast<float>(seed >> 8) / static_cast<float>(1u << 24);
  };
  for (int i = 0; i < 20; ++i) {
    engine::GameObject* ball = engine::CreateGameObject("Bomb");
    ball->tag = "FX";
    ball->layer = kFxLayer;
    ball->transform()->SetPosition({0, 1 + 8 * next(), -9 + 18 * next()});
    ball->AddComponent<engine::SphereCollider>()->radius = 0.2f;
    ball->AddComponent<engine::Rigidbody>()->useGravity = false;
    float angle = 6.2831853f * next();
    ball->AddComponent<Projectile>()->flight = Vector3{0, std::sin(angle), std::cos(angle)} * 12.0f;
  }
}

void RunFight(benchmark::State& state, bool withPhysics) {
  engine::Engine engine;
  if (withPhysics) engine.AddSystem<engine::PhysicsWorld>();
  auto quiet = engine::Log::SetSink([](engine::LogLevel, const std::string&) {});
  BuildFight();
  engine::Physics::IgnoreLayerCollision(kFxLayer, kFxLayer);  // bombs pass through each other
  const float step = engine::Time::fixedDeltaTime();
  engine.RunFrames(50, step);  // settle into the fight
  for (auto _ : state) engine.Frame(step);
  engine::Log::SetSink(quiet);
}

}  // namespace physics_scene

// A whole engine frame holding exactly one physics step: the spheres' ray sweeps in FixedUpdate,
// integration, contacts and their callbacks, and the frame's other passes.
void BM_PhysicsStep(benchmark::State& state) { physics_scene::RunFight(state, true); }
BENCHMARK(BM_PhysicsStep);

// The same frame and components without a PhysicsWorld: what the frame costs by itself. The physics
// share of a step is the difference to BM_PhysicsStep.
void BM_PhysicsStepFrameOnly(benchmark::State& state) { physics_scene::RunFight(state, false); }
BENCHMARK(BM_PhysicsStepFrameOnly);

}  // namespace

BENCHMARK_MAIN();
