/*
 * Forwards the pointer hooks to the listener lists, dropping the event data.
 */
#include "engine/ui/pointer_events.h"

namespace engine {

void PointerEvents::OnPointerDown(const PointerEventData&) { onPointerDown.Invoke(); }
void PointerEvents::OnPointerUp(const PointerEventData&) { onPointerUp.Invoke(); }

}  // namespace engine
