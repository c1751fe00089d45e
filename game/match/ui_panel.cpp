#include "game/match/ui_panel.h"

#include "engine/core/game_object.h"
#include "game/match/scene_transitions.h"
#include "game/menus/sound_manager.h"

namespace game {

void UIPanel::ClosePanel() {
  // Started before the panel hides (which stops it): its first step sets the scale at once.
  if (isNormalTimeScale) StartSequence(ReturnTimeScaleNormal());
  gameObject()->SetActive(false);
  if (SoundManager::Instance) SoundManager::Instance->PlayClickRight();
}

engine::Sequence UIPanel::ReturnTimeScaleNormal() { co_await RestoreNormalTimeScale(); }

}  // namespace game
