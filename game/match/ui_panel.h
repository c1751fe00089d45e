// UIPanel: a panel that closes itself from its own button and, unless told otherwise, takes the game
// out of slow motion or a pause as it goes. A pause panel (isPauseGame) pauses the match while it
// shows and, closing, gives the fight back at the pace it had.
#pragma once

#include "engine/core/component.h"
#include "engine/coro/sequence.h"

namespace game {

class UIPanel : public engine::Behaviour<UIPanel> {
 public:
  bool isNormalTimeScale = true;  // closing the panel restores the time scale
  bool isPauseGame = false;       // scene value: the match is paused while the panel shows

  // A pause panel pauses the match as it shows (GameManager::PauseGame).
  void OnEnable() override;
  // Button handler: lets a paused match go, restores the time scale when asked to (or when the panel
  // paused the match: a pause never outlives its panel), hides the panel, clicks.
  void ClosePanel();
  // The time scale back to normal at once, as GameManager::ReturnTimeScaleNormal does (hiding the panel
  // stops it). Normal is 1, or after a pause the scale the pause found, so a slow motion it interrupted
  // plays on to its own end.
  engine::Sequence ReturnTimeScaleNormal();

 private:
  float normalTimeScale_ = 1.0f;
};

}  // namespace game
