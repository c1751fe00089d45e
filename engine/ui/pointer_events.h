// PointerEvents: ordered pointer-down and pointer-up handler lists, for controls that act on press and
// release rather than on a click (the fight buttons). Every handler of a list runs, in order, even if an
// earlier one hides the widget.
#pragma once

#include "engine/ui/pointer_handler.h"
#include "engine/ui/ui_event.h"

namespace engine {

class PointerEvents : public Behaviour<PointerEvents, PointerHandler> {
 public:
  UIEvent<> onPointerDown;
  UIEvent<> onPointerUp;

  void OnPointerDown(const PointerEventData& data) override;
  void OnPointerUp(const PointerEventData& data) override;
};

}  // namespace engine
