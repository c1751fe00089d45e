// UISystem: delivers this frame's pointer events to the widgets, and typed text to the focused input
// field. Add it after the InputSystem: its BeginFrame reads what the InputSystem latched in the same frame.
//
// A pointer is caught by the top-most graphic under it (see Graphic): canvases by sortingOrder, then
// within a canvas later siblings and deeper children on top. The event goes to the nearest object from
// that graphic up to its canvas that has an enabled PointerHandler; every enabled handler on that object
// receives it, in component order. Hidden objects and disabled components take part in nothing.
// Pointer-up goes to the object that received that pointer's down, wherever the pointer is now; a click
// follows when the up is over that same object.
//
// Handlers may hide objects, create or destroy them or load scenes: each event hit-tests the tree as it
// is then, and no tree walk is under way while handlers run.
#pragma once

#include <vector>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/math/vector.h"
#include "engine/core/object.h"
#include "engine/input/pointer_event.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/input_field.h"

namespace engine {

class PointerHandler;
struct PointerEventData;

class UISystem : public EngineSystem {
 public:
  struct Hit {
    Ref<Graphic> graphic;    // the top-most graphic under the point, or null
    Ref<GameObject> target;  // the object whose handlers get the event; null when nothing handles it
    Ref<Canvas> canvas;      // the root canvas of the graphic
  };

  // What a pointer at `screenPixels` would hit now.
  Hit Raycast(Vector2 screenPixels) const;
  // The field taking typed text, or nullptr (the client shows the on-screen keyboard while there is one).
  InputField* focusedInputField() const { return focused_.get(); }

  void BeginFrame() override;

 private:
  struct Press {
    int pointerId;
    Ref<GameObject> target;
    Ref<Canvas> canvas;
    Vector2 pressPosition;  // screen pixels
  };
  using Hook = void (PointerHandler::*)(const PointerEventData&);

  void Dispatch(const PointerEvent& event);
  void PointerDown(const PointerEvent& event);
  void PointerUp(const PointerEvent& event);
  void Drag(const PointerEvent& event);
  void Deliver(const Ref<GameObject>& target, Hook hook, const PointerEventData& data);
  void MoveFocus(InputField* field);
  void FeedTypedText();

  std::vector<Press> presses_;
  Ref<InputField> focused_;
};

}  // namespace engine
