// Button: runs onClick when a pointer goes down and up on it while it is interactable. A button that is
// not interactable still catches the pointer, so nothing under it is pressed.
#pragma once

#include "engine/ui/pointer_handler.h"
#include "engine/ui/ui_event.h"

namespace engine {

class Button : public Behaviour<Button, PointerHandler> {
 public:
  bool interactable = true;
  UIEvent<> onClick;

  void OnPointerClick(const PointerEventData& data) override;
};

}  // namespace engine
