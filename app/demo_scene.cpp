/*
 * Builds a scene from three small behaviours and reports on it. Two orbiters move on the fixed
 * step, while a director's endless sequence spawns sparks that remove themselves. Summary reads
 * the director's counters back from the live scene, so it needs no state of its own.
 */
#include "demo_scene.h"

#include <cmath>
#include <sstream>

#include "engine/core/engine.h"
#include "engine/core/math/mathf.h"
#include "engine/core/random.h"
#include "engine/core/time.h"

namespace demo {

namespace {

using namespace engine;

// Circles in the local YZ plane. Angle 0 lies on +z and 90 on +y, so radius 3 at 90 degrees gives
// (0, 3, 0). A negative speed turns the other way.
class Orbiter : public Behaviour<Orbiter> {
 public:
  float radius = 3.0f;
  float degreesPerSecond = 90.0f;
  float angle = 0.0f;
  void FixedUpdate() override {
    angle += degreesPerSecond * Time::fixedDeltaTime();
    float a = angle * Mathf::Deg2Rad;
    transform()->SetLocalPosition({0.0f, radius * std::sin(a), radius * std::cos(a)});
  }
};

class Spark : public Behaviour<Spark> {
 public:
  void Start() override { Destroy(gameObject(), Random::Range(0.2f, 0.8f)); }
};

// Spawns sparks from a template every few tenths of a second and counts what it did.
class Director : public Behaviour<Director> {
 public:
  Ref<GameObject> sparkTemplate;
  int spawned = 0;
  int pulses = 0;

  void Start() override { StartSequence(Pulse()); }

  // Waits before the first pulse, so nothing spawns in the first quarter second. The wait is also
  // what hands control back to the engine: without it the loop would never return.
  Sequence Pulse() {
    for (;;) {
      co_await WaitSeconds(0.25f);
      ++pulses;
      int n = Random::Range(1, 4);
      for (int i = 0; i < n; ++i) {
        Instantiate(*sparkTemplate, Vector3{0, Random::Range(-1.0f, 1.0f), Random::Range(-2.0f, 2.0f)},
                    Quaternion::identity());
        ++spawned;
      }
    }
  }
};

void BuildDemo() {
  GameObject* spark = CreatePrefab("Spark");
  spark->AddComponent<Spark>();

  GameObject* director = CreateGameObject("Director");
  // Pulse dereferences the template, so it must be set before the first pulse is due.
  director->AddComponent<Director>()->sparkTemplate = spark;
  for (int i = 0; i < 2; ++i) {
    auto* o = CreateGameObject(i == 0 ? "Left" : "Right")->AddComponent<Orbiter>();
    o->radius = 2.0f + static_cast<float>(i);
    // One lap takes 360 / 90 = 4 seconds on the left, and 360 / 60 = 6 seconds the opposite way on
    // the right.
    o->degreesPerSecond = i == 0 ? 90.0f : -60.0f;
  }
}

}  // namespace

void RegisterDemoScene() { SceneManager::Register("Demo", BuildDemo); }

// Without a director both counters read 0. The alive figure counts the sparks that exist now, so
// it can fall while spawned only grows.
std::string Summary() {
  auto* d = FindObjectOfType<Director>();
  std::ostringstream os;
  os << "{\"scene\": \"" << SceneManager::GetActiveScene().name << "\", \"frames\": " << Time::frameCount()
     << ", \"seconds\": " << Time::time() << ", \"spawned\": " << (d ? d->spawned : 0)
     << ", \"pulses\": " << (d ? d->pulses : 0) << ", \"alive\": " << FindObjectsOfType<Spark>().size()
     << ", \"seed\": " << Random::seed() << "}";
  return os.str();
}

}  // namespace demo
