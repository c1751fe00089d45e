// GameManager fades and time-scale restore.
#include <utility>

#include "game/match/game_manager.h"
#include "game/match/scene_transitions.h"

namespace game {

engine::Sequence GameManager::TranstationStartScene(float time) { co_await FadeIn(bgTranstation, time); }

// The name is taken by value because the coroutine outlives the call: its frame must still own the
// string when the fade starts using it.
engine::Sequence GameManager::TranstationEndScene(float time, std::string nameScene) {
  co_await FadeOut(bgTranstation, time, std::move(nameScene));
}

engine::Sequence GameManager::ReturnTimeScaleNormal() { co_await RestoreNormalTimeScale(); }

}  // namespace game
