/*
 * Turns the frame's latched pointer events and typed text into calls on widgets. BeginFrame
 * dispatches the pointer events in order and feeds text afterwards, so typing reaches a field that
 * was pressed in the same frame. A down hit-tests the tree, moves the focus and records a Press;
 * drags and the up find their receiver through that record by pointer id. Presses and focus are
 * held as Refs and resolved again at each use, because handlers can change the tree in between.
 */
#include "engine/ui/ui_system.h"

#include <algorithm>
#include <cassert>

#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/input/input_system.h"
#include "engine/ui/pointer_handler.h"
#include "engine/ui/ui_layout_internal.h"

namespace engine {

namespace {

bool IsRootCanvas(const Canvas& c) {
  // An outer canvas counts even while disabled, so a canvas nested in a disabled one is no root
  // and catches nothing by itself.
  for (Transform* t = c.transform()->parent(); t; t = t->parent())
    if (t->gameObject()->GetComponent<Canvas>()) return false;
  return true;
}

bool Receives(const GameObject& go) { return go.activeInHierarchy() && !go.isDestroyed(); }

bool HasHandler(const GameObject& go) {
  for (PointerHandler* h : go.GetComponents<PointerHandler>())
    if (h->isActiveAndEnabled()) return true;
  return false;
}

// Pre-order over the shown subtree: whatever is visited later is drawn on top.
void FindTopGraphic(const GameObject& go, const UIFrame& frame, Vector2 point, Graphic*& top) {
  // Testing activeSelf is enough here, since the walk only comes down through objects that passed
  // the same test.
  if (!go.activeSelf() || go.isDestroyed()) return;
  if (frame.canvasRect().Contains(point)) {
    for (Graphic* g : go.GetComponents<Graphic>())
      if (g->raycastTarget && g->isActiveAndEnabled()) top = g;
  }
  // Children are visited even when the point misses the parent, because a child's rectangle may
  // reach outside it.
  for (Transform* child : go.transform()->children())
    FindTopGraphic(*child->gameObject(), ChildFrame(frame, *child->gameObject()), point, top);
}

// Without a canvas, as after a press that hit nothing, the point stays in screen pixels.
Vector2 ToCanvas(const Canvas* canvas, Vector2 screenPixels) {
  return canvas ? canvas->ScreenToCanvas(screenPixels) : screenPixels;
}

}  // namespace

UISystem::Hit UISystem::Raycast(Vector2 screenPixels) const {
  std::vector<Canvas*> canvases;
  for (Canvas* c : EnabledRegistry<Canvas>::All())
    if (!c->gameObject()->isDestroyed() && IsRootCanvas(*c)) canvases.push_back(c);
  // With orders 0, 5, 5 for canvases A, B, C as listed, the reverse walk below tries C, B, A.
  std::stable_sort(canvases.begin(), canvases.end(),
                   [](const Canvas* a, const Canvas* b) { return a->sortingOrder < b->sortingOrder; });

  // From the top: the highest order first, and among equals the one created last.
  for (auto it = canvases.rbegin(); it != canvases.rend(); ++it) {
    Canvas* canvas = *it;
    Graphic* top = nullptr;
    FindTopGraphic(*canvas->gameObject(), RootFrame(canvas), canvas->ScreenToCanvas(screenPixels), top);
    // A canvas with no graphic under the point lets the pointer through to the next one down.
    if (!top) continue;
    Hit hit;
    hit.graphic = top;
    hit.canvas = canvas;
    for (Transform* t = top->transform(); t; t = t->parent()) {
      if (HasHandler(*t->gameObject())) {
        hit.target = t->gameObject();
        break;
      }
      // Tested after the handler check, so a handler on the canvas object itself can still be the
      // target.
      if (t == canvas->transform()) break;
    }
    // Returned even with a null target: a graphic nobody handles still blocks the canvases below.
    return hit;
  }
  return {};
}

void UISystem::BeginFrame() {
  const InputSystem* input = InputSystem::Current();
  assert(input && input->latchedFrame() == Time::frameCount() &&
         "add the InputSystem before the UISystem: the UI reads this frame's latched input");
  // Where the assert is compiled out, the frame is skipped rather than acting on input from
  // another frame.
  if (!input || input->latchedFrame() != Time::frameCount()) return;

  const std::vector<PointerEvent> events = input->pointerEvents();
  for (const PointerEvent& e : events) Dispatch(e);
  FeedTypedText();
}

void UISystem::Dispatch(const PointerEvent& e) {
  switch (e.kind) {
    case PointerKind::Down:
      PointerDown(e);
      break;
    case PointerKind::Move:
      Drag(e);
      break;
    case PointerKind::Up:
    case PointerKind::Cancel:
      PointerUp(e);
      break;
  }
}

void UISystem::PointerDown(const PointerEvent& e) {
  const Hit hit = Raycast(e.position);
  InputField* field = nullptr;
  if (GameObject* target = hit.target.get()) {
    field = target->GetComponent<InputField>();
    if (field && !(field->interactable && field->isActiveAndEnabled())) field = nullptr;
  }
  // Runs before the down is delivered, so the old field's onEndEdit comes first; a press on
  // anything but a usable field clears the focus.
  MoveFocus(field);

  // A pointer that goes down twice without an up never reaches here: the InputSystem ends it first.
  presses_.push_back({e.pointerId, hit.target, hit.canvas, e.position});
  const Vector2 at = ToCanvas(hit.canvas.get(), e.position);
  Deliver(hit.target, &PointerHandler::OnPointerDown, {e.pointerId, at, at});
}

void UISystem::PointerUp(const PointerEvent& e) {
  auto it = std::find_if(presses_.begin(), presses_.end(),
                         [&](const Press& p) { return p.pointerId == e.pointerId; });
  if (it == presses_.end()) return;
  // Copied and erased before any handler runs, so the press is over even if its target is gone.
  const Press press = *it;
  presses_.erase(it);
  if (!press.target) return;

  const Canvas* canvas = press.canvas.get();
  const PointerEventData data{e.pointerId, ToCanvas(canvas, e.position),
                              ToCanvas(canvas, press.pressPosition)};
  Deliver(press.target, &PointerHandler::OnPointerUp, data);
  // A cancelled pointer gets its up but no click.
  if (e.kind != PointerKind::Up) return;
  // Hit-tested after the up handlers, so a widget they hid gets no click.
  const Hit release = Raycast(e.position);
  if (release.target && release.target == press.target)
    Deliver(press.target, &PointerHandler::OnPointerClick, data);
}

void UISystem::Drag(const PointerEvent& e) {
  auto it = std::find_if(presses_.begin(), presses_.end(),
                         [&](const Press& p) { return p.pointerId == e.pointerId; });
  if (it == presses_.end() || !it->target) return;
  const Press press = *it;  // a handler may press or release other pointers' entries
  const Canvas* canvas = press.canvas.get();
  Deliver(press.target, &PointerHandler::OnDrag,
          {e.pointerId, ToCanvas(canvas, e.position), ToCanvas(canvas, press.pressPosition)});
}

void UISystem::Deliver(const Ref<GameObject>& target, Hook hook, const PointerEventData& data) {
  GameObject* go = target.get();
  if (!go || !Receives(*go)) return;
  // Collected before the first call, so handlers added meanwhile wait for the next event.
  std::vector<Ref<PointerHandler>> handlers;
  for (PointerHandler* h : go->GetComponents<PointerHandler>()) handlers.emplace_back(h);
  // Each handler is checked again right before its turn: an earlier one may have hidden the object.
  for (const Ref<PointerHandler>& ref : handlers) {
    PointerHandler* h = ref.get();
    if (h && h->isActiveAndEnabled() && !go->isDestroyed()) (h->*hook)(data);
  }
}

void UISystem::MoveFocus(InputField* field) {
  InputField* old = focused_.get();
  if (old == field) return;
  // Set before EndEdit, so onEndEdit listeners already see the new focus.
  focused_ = field;
  // A field that was hidden has dropped its own focus and is skipped here.
  if (old && old->isFocused()) old->EndEdit();
  if (field) field->Focus();
}

void UISystem::FeedTypedText() {
  // Asked again before each step, since the previous one may have run listeners that hide or
  // disable the field; an unusable field also loses the focus here.
  auto usable = [this] {
    InputField* f = focused_.get();
    if (f && f->isFocused() && f->interactable && f->isActiveAndEnabled()) return f;
    focused_ = nullptr;
    return static_cast<InputField*>(nullptr);
  };
  // Text goes in before Return is handled, so characters typed in the same frame belong to the
  // finished edit.
  if (InputField* f = usable(); f && !Input::inputString().empty()) f->Type(Input::inputString());
  if (InputField* f = usable(); f && Input::GetKeyDown(KeyCode::Backspace)) f->DeleteBackward();
  if (InputField* f = usable(); f && Input::GetKeyDown(KeyCode::Return)) {
    focused_ = nullptr;
    f->EndEdit();
  }
}

}  // namespace engine
