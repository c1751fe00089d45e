// Effects that remove themselves: DestroyObj counts frame time down, AutoDestroy schedules the removal
// when it starts. Both follow the time scale, as the hit effects play through slow motion.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "game/effects/auto_destroy.h"
#include "game/effects/destroy_obj.h"

namespace {

// Attaches one remover to a fresh object, runs to a frame at which the object must still exist,
// then on to one at which it must be gone. The two counts bracket the expiry instead of naming an
// exact frame. A timer of 0.5 at half speed lasts one unscaled second, and its bracket of 58 to 62
// fits frames of a sixtieth of a second.
struct ExpiryCase {
  // Used as the test's name suffix, so it must be unique and hold only letters, digits and
  // underscores.
  const char* name;
  std::function<void(engine::GameObject*)> attach;
  float timeScale;
  int aliveAfterFrames;
  int goneAfterFrames;
};

class ExpiryTest : public ::testing::TestWithParam<ExpiryCase> {
 protected:
  engine::Engine engine;
};

TEST_P(ExpiryTest, TheEffectOutlivesItsTimeByLessThanAFrame) {
  const ExpiryCase& c = GetParam();
  engine::Time::SetTimeScale(c.timeScale);
  engine::GameObject* go = engine::CreateGameObject("Spark");
  c.attach(go);
  // Turns false once the object is destroyed; `go` would dangle by the second check.
  engine::Ref<engine::GameObject> effect = go;
  engine.RunFrames(c.aliveAfterFrames);
  EXPECT_TRUE(effect) << "removed early";
  engine.RunFrames(c.goneAfterFrames - c.aliveAfterFrames);
  EXPECT_FALSE(effect) << "still there";
}

void Timer(engine::GameObject* go, float timer) { go->AddComponent<game::DestroyObj>()->timer = timer; }
// `maxTime` is written after AddComponent returns: were the removal scheduled inside that call,
// the default time would apply and the object would outlive frame 17.
void MaxTime(engine::GameObject* go, float maxTime) {
  go->AddComponent<game::AutoDestroy>()->maxTime = maxTime;
}

// With a zero timer no frame runs before the first check, and a single one must remove the object.
INSTANTIATE_TEST_SUITE_P(
    Removers, ExpiryTest,
    ::testing::Values(
        ExpiryCase{"DestroyObjAtZeroGoesInItsFirstFrame", [](engine::GameObject* go) { Timer(go, 0.0f); },
                   1.0f, 0, 1},
        ExpiryCase{"DestroyObjDefault", [](engine::GameObject* go) { go->AddComponent<game::DestroyObj>(); },
                   1.0f, 29, 31},
        ExpiryCase{"DestroyObjInSlowMotion", [](engine::GameObject* go) { Timer(go, 0.5f); }, 0.5f, 58, 62},
        ExpiryCase{"AutoDestroyDefault",
                   [](engine::GameObject* go) { go->AddComponent<game::AutoDestroy>(); }, 1.0f, 59, 62},
        ExpiryCase{"AutoDestroySetAfterAdding", [](engine::GameObject* go) { MaxTime(go, 0.25f); }, 1.0f, 14,
                   17},
        ExpiryCase{"AutoDestroyInSlowMotion", [](engine::GameObject* go) { MaxTime(go, 0.25f); }, 0.5f, 29,
                   32}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
