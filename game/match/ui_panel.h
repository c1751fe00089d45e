// UIPanel: a panel that closes itself from its own button and, unless told otherwise, takes the game
// out of slow motion or a pause as it goes.
#pragma once

#include "engine/core/component.h"
#include "engine/coro/sequence.h"

namespace game {

class UIPanel : public engine::Behaviour<UIPanel> {
 public:
  bool isNormalTimeScale = true;  // closing the panel restores the time scale

  // Button handler: restores the time scale when asked to, hides the panel, clicks.
  void ClosePanel();
  // Time scale 1 at once, as GameManager::ReturnTimeScaleNormal does (hiding the panel stops it).
  engine::Sequence ReturnTimeScaleNormal();
};

}  // namespace game
