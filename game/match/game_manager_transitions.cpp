// GameManager fades and time-scale restore.
#include <string>

#include "engine/core/math/mathf.h"
#include "engine/core/scene_manager.h"
#include "engine/core/time.h"
#include "engine/ui/image.h"
#include "game/match/game_manager.h"

namespace game {

engine::Sequence GameManager::TranstationStartScene(float time) {
  if (!bgTranstation) co_return;
  float t = 0.0f;
  bgTranstation->SetEnabled(true);
  bgTranstation->color.a = 1.0f;
  co_await engine::WaitFrame();
  // Frame time is scaled, so the fade stands still while time does.
  while (bgTranstation && bgTranstation->color.a > 0.0f) {
    t += engine::Time::deltaTime();
    bgTranstation->color.a = 1.0f - engine::Mathf::Clamp01(t / time);
    co_await engine::WaitFrame();
  }
  if (bgTranstation) bgTranstation->SetEnabled(false);
}

engine::Sequence GameManager::TranstationEndScene(float time, std::string nameScene) {
  if (!bgTranstation) co_return;
  float t = 0.0f;
  bgTranstation->SetEnabled(true);
  bgTranstation->color.a = 0.0f;
  co_await engine::WaitFrame();
  while (bgTranstation && bgTranstation->color.a != 1.0f) {
    t += engine::Time::deltaTime();
    bgTranstation->color.a = engine::Mathf::Clamp01(t / time);
    co_await engine::WaitFrame();
  }
  engine::SceneManager::LoadScene(nameScene);
}

engine::Sequence GameManager::ReturnTimeScaleNormal() {
  while (engine::Time::timeScale() != 1.0f) {
    engine::Time::SetTimeScale(1.0f);
    co_await engine::WaitFrame();
  }
  co_await engine::WaitFrame();
}

}  // namespace game
