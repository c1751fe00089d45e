#include "game/match/ui_panel.h"

#include "engine/core/game_object.h"
#include "game/match/game_manager.h"
#include "game/match/scene_transitions.h"
#include "game/menus/sound_manager.h"

namespace game {

void UIPanel::OnEnable() {
  normalTimeScale_ = 1.0f;
  if (isPauseGame && GameManager::Instance) GameManager::Instance->PauseGame();
}

void UIPanel::ClosePanel() {
  normalTimeScale_ = 1.0f;
  bool resumed = false;
  if (GameManager* gm = GameManager::Instance; isPauseGame && gm && gm->isPaused) {
    normalTimeScale_ = gm->ResumeGame();
    resumed = true;
  }
  // Started before the panel hides (which stops it): its first step sets the scale at once.
  if (isNormalTimeScale || resumed) StartSequence(ReturnTimeScaleNormal());
  gameObject()->SetActive(false);
  if (SoundManager::Instance) SoundManager::Instance->PlayClickRight();
}

engine::Sequence UIPanel::ReturnTimeScaleNormal() { co_await RestoreNormalTimeScale(normalTimeScale_); }

}  // namespace game
