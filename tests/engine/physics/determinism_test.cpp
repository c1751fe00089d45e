// Two runs of the same scene fire the same callbacks in the same order.
#include "physics_fixture.h"

#include <algorithm>
#include <memory>

namespace physics_test {
namespace {

// Builds a crowded arena, steps it 250 times and returns each callback line with its step number;
// the test runs this twice and compares the results. Each run owns its engine, physics world and
// log, so only the code's own ordering can make them differ. The scene mixes static walls, a
// trigger zone, moving boxes and spheres, and triggers carried by the bodies, so that all four
// kinds of callback occur.
CallbackLog RunArena() {
  engine::Engine engine;
  engine.AddSystem<engine::PhysicsWorld>();
  // Shared, because each Recorder keeps its own reference to the one log. Lines from all objects
  // therefore land in the order they fired.
  auto log = std::make_shared<CallbackLog>();
  auto make = [&](const std::string& name, Vector3 at, engine::Transform* parent = nullptr) {
    GameObject* go = engine::CreateGameObject(name, parent);
    // Sets the world position after parenting, so a sensor given its body's position sits exactly
    // on that body.
    go->transform()->SetPosition(at);
    go->AddComponent<Recorder>()->log = log;
    return go;
  };
  auto box = [](GameObject* go, Vector3 size, bool trigger = false) {
    auto* b = go->AddComponent<BoxCollider>();
    b->size = size;
    b->isTrigger = trigger;
  };
  box(make("Floor", {0, -0.5f, 0}), {12, 1, 12});
  box(make("WallL", {-6, 3, 0}), {1, 8, 12});
  box(make("WallR", {6, 3, 0}), {1, 8, 12});
  box(make("WallB", {0, 3, -6}), {12, 8, 1});
  box(make("WallF", {0, 3, 6}), {12, 8, 1});
  box(make("Zone", {0, 1, 0}), {3, 2, 3}, true);
  // Velocity in x falls from 6 to -4.5 while the start positions rise from -4 to 3, so the bodies
  // run into each other. Different masses, heights and shapes keep the contacts from being
  // symmetric.
  for (int i = 0; i < 8; ++i) {
    float f = static_cast<float>(i);
    GameObject* body = make("Body" + std::to_string(i), {-4 + f, 1 + 0.4f * f, (i % 3) - 1.0f});
    if (i % 2)
      body->AddComponent<SphereCollider>()->radius = 0.4f;
    else
      box(body, {0.7f, 0.7f, 0.7f});
    // Reaches 0.6 from the centre against 0.35 for the box body, so sensors overlap neighbours
    // before the solids touch. It has no Rigidbody of its own and moves with its parent.
    box(make("Sensor" + std::to_string(i), body->transform()->position(), body->transform()),
        {1.2f, 1.2f, 1.2f}, true);
    auto* rb = body->AddComponent<Rigidbody>();
    rb->mass = 1 + 0.5f * f;
    rb->velocity = {6 - 1.5f * f, 2 - 0.5f * f, 3 * ((i % 3) - 1.0f)};
    rb->angularVelocity = {0, 1, 0};
  }
  CallbackLog steps;
  for (int step = 0; step < 250; ++step) {
    // Drops the last step's lines, and on the first pass whatever building the scene logged.
    log->clear();
    // The frame is exactly one fixed step long, which ties the step number to the physics step.
    engine.Frame(engine::Time::fixedDeltaTime());
    // With the step number in front, a callback that comes one step late counts as a difference
    // even if the overall order is the same.
    for (const std::string& line : *log) steps.push_back(std::to_string(step) + ": " + line);
  }
  return steps;
}

bool Mentions(const CallbackLog& log, const std::string& what) {
  return std::any_of(log.begin(), log.end(),
                     [&](const std::string& l) { return l.find(what) != std::string::npos; });
}

TEST(Determinism, IdenticalRunsFireIdenticalCallbacks) {
  CallbackLog first = RunArena();
  // Shift the heap so the second run's objects live at other addresses: the order must not follow them.
  std::vector<std::unique_ptr<char[]>> ballast;
  // Blocks of 37 to 7363 bytes, held in the vector until the test ends so that the second run
  // cannot reuse their space.
  for (int i = 1; i < 200; ++i) ballast.push_back(std::make_unique<char[]>(static_cast<size_t>(i * 37)));
  CallbackLog second = RunArena();
  // Guards against an empty success: two runs without any contacts would be equal too. The spaces
  // keep a kind from matching inside an object name. Checking the first run is enough, as the
  // second must equal it.
  for (const char* kind : {" enter ", " stay ", " exit ", " collide "})
    EXPECT_TRUE(Mentions(first, kind)) << kind;
  EXPECT_EQ(first, second);
}

}  // namespace
}  // namespace physics_test
