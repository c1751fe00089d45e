#include "game/match/scene_transitions.h"

#include <utility>

#include "engine/core/math/mathf.h"
#include "engine/core/scene_manager.h"
#include "engine/core/time.h"
#include "engine/ui/image.h"

namespace game {

namespace {

// How far a fade of `time` seconds is after `t`; a fade of no length is over at once.
float Progress(float t, float time) { return time > 0.0f ? engine::Mathf::Clamp01(t / time) : 1.0f; }

}  // namespace

// Both fades run on scaled frame time, so they stretch in slow motion and stand still at time scale 0,
// and each ends one frame after its end value.
engine::Sequence FadeIn(engine::Ref<engine::Image> overlay, float time) {
  if (!overlay) co_return;
  float t = 0.0f;
  overlay->SetEnabled(true);
  overlay->color.a = 1.0f;
  co_await engine::WaitFrame();
  while (overlay && overlay->color.a > 0.0f) {
    t += engine::Time::deltaTime();
    overlay->color.a = 1.0f - Progress(t, time);
    co_await engine::WaitFrame();
  }
  if (overlay) overlay->SetEnabled(false);
}

engine::Sequence FadeOut(engine::Ref<engine::Image> overlay, float time, std::string nameScene) {
  if (!overlay) co_return;
  float t = 0.0f;
  overlay->SetEnabled(true);
  overlay->color.a = 0.0f;
  co_await engine::WaitFrame();
  while (overlay && overlay->color.a != 1.0f) {
    t += engine::Time::deltaTime();
    overlay->color.a = Progress(t, time);
    co_await engine::WaitFrame();
  }
  engine::SceneManager::LoadScene(nameScene);
}

engine::Sequence RestoreNormalTimeScale(float normal) {
  while (engine::Time::timeScale() != normal) {
    engine::Time::SetTimeScale(normal);
    co_await engine::WaitFrame();
  }
  co_await engine::WaitFrame();
}

}  // namespace game
