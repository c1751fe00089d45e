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
  // Puts the time scale back to 1 at once and keeps it there while the panel stays shown.
  engine::Sequence ReturnTimeScaleNormal();
};

}  // namespace game
