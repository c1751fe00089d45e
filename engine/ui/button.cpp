/*
 * Forwards a pointer click to onClick, dropping it while interactable is false.
 */
#include "engine/ui/button.h"

namespace engine {

void Button::OnPointerClick(const PointerEventData&) {
  if (interactable) onClick.Invoke();
}

}  // namespace engine
