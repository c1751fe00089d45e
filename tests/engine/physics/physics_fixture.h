// A running engine with physics, builders for small scenes, and a component that writes down the
// contact callbacks it receives.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/collision.h"
#include "engine/physics/physics.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/sphere_collider.h"

namespace physics_test {

using engine::BoxCollider;
using engine::Collider;
using engine::Collision;
using engine::GameObject;
using engine::Quaternion;
using engine::Rigidbody;
using engine::SphereCollider;
using engine::Vector3;

using CallbackLog = std::vector<std::string>;

// Appends "<receiver> <event> <other>" to a shared log; optional actions run inside the callback.
class Recorder : public engine::Behaviour<Recorder> {
 public:
  // The default gives every recorder a log of its own, so it can write even when it was added
  // without the fixture. PhysicsTest::Record() replaces it with the fixture's log.
  std::shared_ptr<CallbackLog> log = std::make_shared<CallbackLog>();
  std::function<void(Collider&)> onEnter;
  std::function<void(Collision&)> onCollision;
  std::vector<Collision> collisions;

  void OnTriggerEnter(Collider& other) override {
    Write("enter", other);
    // The line is written before the action runs, so the entry exists even when the action
    // destroys or hides one of the two objects.
    if (onEnter) onEnter(other);
  }
  void OnTriggerStay(Collider& other) override { Write("stay", other); }
  void OnTriggerExit(Collider& other) override { Write("exit", other); }
  void OnCollisionEnter(Collision& c) override {
    Write("collide", *c.collider);
    collisions.push_back(c);
    if (onCollision) onCollision(c);
  }

 private:
  // Objects are identified by name alone, as in "Zone enter Mover", so two objects with the same
  // name give lines that cannot be told apart.
  void Write(const char* what, Collider& other) {
    log->push_back(gameObject()->name + " " + what + " " + other.gameObject()->name);
  }
};

class PhysicsTest : public ::testing::Test {
 protected:
  engine::Engine engine;
  // The initialiser calls into engine, so engine must stay declared above this member. The world
  // is in place before SetUp and the test body create any component.
  engine::PhysicsWorld& physics = engine.AddSystem<engine::PhysicsWorld>();
  std::shared_ptr<CallbackLog> log = std::make_shared<CallbackLog>();

  // Exactly one physics step per frame, at the current step length.
  void Step(int steps = 1) {
    for (int i = 0; i < steps; ++i) engine.Frame(engine::Time::fixedDeltaTime());
  }
  // The log of the next step alone.
  CallbackLog StepLog() {
    log->clear();
    Step();
    // Returns a copy, so a saved result outlives the clear() of the next call.
    return *log;
  }

  // The position is set after parenting and is a world position: {} under a parent means the world
  // origin, not the parent's place.
  GameObject* Object(const std::string& name, Vector3 position = {}, engine::Transform* parent = nullptr) {
    GameObject* go = engine::CreateGameObject(name, parent);
    go->transform()->SetPosition(position);
    return go;
  }
  BoxCollider* Box(GameObject* go, Vector3 size = Vector3::one(), bool trigger = false) {
    auto* box = go->AddComponent<BoxCollider>();
    box->size = size;
    box->isTrigger = trigger;
    return box;
  }
  SphereCollider* Ball(GameObject* go, float radius = 0.5f, bool trigger = false) {
    auto* ball = go->AddComponent<SphereCollider>();
    ball->radius = radius;
    ball->isTrigger = trigger;
    return ball;
  }
  // Gravity is off unless asked for, so a body does not start falling in scenes that run several
  // steps.
  Rigidbody* Body(GameObject* go, bool kinematic = false, bool gravity = false) {
    auto* rb = go->AddComponent<Rigidbody>();
    rb->isKinematic = kinematic;
    rb->useGravity = gravity;
    return rb;
  }
  Recorder* Record(GameObject* go) {
    auto* r = go->AddComponent<Recorder>();
    // Sharing one log puts the events of all recorders in the order of their calls. An object with
    // two recorders writes two lines per event.
    r->log = log;
    return r;
  }
};

}  // namespace physics_test
