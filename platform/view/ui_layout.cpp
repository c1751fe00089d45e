/*
 * Flattens the widget trees into one list of images and texts to draw. LayoutUi sorts the root
 * canvases and sends a Walk down each; Visit adds an object's own items, then visits its children
 * with the Frame that ChildFrame derives, so list order is drawing order. Frames stay in canvas
 * units until Base converts a rectangle to pixels. FilledPart and PathOf serve the finished items
 * and their objects.
 */
#include "platform/view/ui_layout.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/rect_transform.h"

namespace platform {

namespace {

using engine::GameObject;
using engine::Vector2;

Vector2 Mul(Vector2 a, Vector2 b) { return {a.x * b.x, a.y * b.y}; }

// A widget's place: its pivot in canvas units, canvas units per local unit, and its rectangle
// relative to the pivot in local units.
struct Frame {
  Vector2 origin;
  Vector2 scale{1.0f, 1.0f};
  Vector2 min;
  Vector2 size;

  engine::Rect CanvasRect() const {
    // Both corners are mapped and then sorted, since a negative scale swaps them: origin 100,
    // scale −1, min −20 and size 50 give 120 and 70, so x = 70 and width 50.
    const Vector2 a = origin + Mul(scale, min);
    const Vector2 b = origin + Mul(scale, min + size);
    return {std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y)};
  }
};

Frame ChildFrame(const Frame& parent, const GameObject& child) {
  const auto* rt = child.GetComponent<engine::RectTransform>();
  // A child without a RectTransform takes over its parent's frame whole; its local scale has no
  // effect.
  if (!rt) return parent;
  const Vector2 lo = parent.min + Mul(parent.size, rt->anchorMin);
  const Vector2 hi = parent.min + Mul(parent.size, rt->anchorMax);
  const Vector2 span = hi - lo;
  const engine::Vector3 s = child.transform()->localScale();
  Frame f;
  // Anchors that meet have no span, so sizeDelta is the full size; stretched ones add to it. In a
  // parent 200 wide, anchors 0 and 1 with sizeDelta −20 give 180.
  f.size = span + rt->sizeDelta;
  f.min = -Mul(f.size, rt->pivot);
  // Uses the parent's scale, not the child's own: a widget's scale grows it about its pivot
  // without moving the pivot.
  f.origin = parent.origin + Mul(parent.scale, lo + Mul(span, rt->pivot) + rt->anchoredPosition);
  f.scale = Mul(parent.scale, {s.x, s.y});
  return f;
}

// A nested canvas is reached through the outer one's walk; treating it as a root as well would
// draw its widgets twice.
bool IsRootCanvas(const engine::Canvas& c) {
  for (engine::Transform* t = c.transform()->parent(); t; t = t->parent())
    if (t->gameObject()->GetComponent<engine::Canvas>()) return false;
  return true;
}

// Holds references to the caller's lists, so it must not outlive them. Its const methods can still
// append, because only the reference is const.
struct Walk {
  const std::vector<const GameObject*>& pressed;
  float pixelsPerUnit;
  std::vector<UiItem>& out;

  UiItem Base(UiItem::Kind kind, const GameObject& go, const Frame& f) const {
    UiItem item;
    item.kind = kind;
    const engine::Rect r = f.CanvasRect();
    item.pixels = {r.x * pixelsPerUnit, r.y * pixelsPerUnit, r.width * pixelsPerUnit,
                   r.height * pixelsPerUnit};
    item.mirrorX = f.scale.x < 0.0f;
    item.mirrorY = f.scale.y < 0.0f;
    item.object = &go;
    return item;
  }

  // A held button dims the graphics on its own object, so a press shows before the click lands.
  bool Pressed(const GameObject& go) const {
    const auto* button = go.GetComponent<engine::Button>();
    return button && button->isActiveAndEnabled() && button->interactable &&
           std::find(pressed.begin(), pressed.end(), &go) != pressed.end();
  }

  void Visit(const GameObject& go, const Frame& f) const {
    // Stopping here skips the whole subtree, so below the root each object's own flag is enough:
    // its parents have already passed.
    if (!go.activeSelf() || go.isDestroyed()) return;
    const bool dim = Pressed(go);
    bool hasText = false;
    for (const auto& component : go.components()) {
      if (!component->enabled()) continue;
      if (const auto* image = dynamic_cast<const engine::Image*>(component.get())) {
        UiItem item = Base(UiItem::Kind::Image, go, f);
        item.image = image;
        item.color = image->color;
        if (dim)
          item.color = {item.color.r * 0.78f, item.color.g * 0.78f, item.color.b * 0.78f, item.color.a};
        out.push_back(item);
      } else if (const auto* text = dynamic_cast<const engine::Text*>(component.get())) {
        // Set before the empty check, so a label that is blank still counts and the field below
        // adds no second text.
        hasText = true;
        if (text->text.empty()) continue;
        UiItem item = Base(UiItem::Kind::Text, go, f);
        item.text = text->text;
        item.color = text->color;
        item.fontSize = text->fontSize;
        // The absolute value keeps the size positive for mirrored text.
        item.fontPixels = static_cast<float>(text->fontSize) * pixelsPerUnit * std::abs(f.scale.y);
        item.alignment = text->alignment;
        out.push_back(item);
      }
    }
    // A field without a label of its own shows its text, with a caret while it is focused.
    if (const auto* field = go.GetComponent<engine::InputField>();
        field && field->enabled() && !hasText && !go.GetComponentInChildren<engine::Text>()) {
      UiItem item = Base(UiItem::Kind::Text, go, f);
      item.text = field->text + (field->isFocused() ? "|" : "");
      item.color = engine::Color(0.1f, 0.1f, 0.12f, 1.0f);
      // Taken from the field's height: 40 pixels give a 22 pixel font and a left inset of 5.5. At
      // 2 pixels per unit fontSize becomes 11, cut to a whole number.
      item.fontPixels = 0.55f * item.pixels.height;
      item.fontSize = static_cast<int>(item.fontPixels / pixelsPerUnit);
      item.alignment = engine::TextAnchor::MiddleLeft;
      item.pixels.x += 0.25f * item.fontPixels;
      // An empty field draws nothing until it is focused; then the caret alone makes the text
      // non-empty.
      if (!item.text.empty()) out.push_back(item);
    }
    for (engine::Transform* child : go.transform()->children())
      Visit(*child->gameObject(), ChildFrame(f, *child->gameObject()));
  }
};

}  // namespace

std::vector<UiItem> LayoutUi(const engine::World&, const std::vector<const GameObject*>& pressed) {
  std::vector<engine::Canvas*> canvases;
  for (engine::Canvas* c : engine::EnabledRegistry<engine::Canvas>::All())
    if (!c->gameObject()->isDestroyed() && IsRootCanvas(*c)) canvases.push_back(c);
  // A stable sort keeps canvases of equal order in registry sequence, so they do not swap places
  // through sorting.
  std::stable_sort(canvases.begin(), canvases.end(), [](const engine::Canvas* a, const engine::Canvas* b) {
    return a->sortingOrder < b->sortingOrder;
  });

  std::vector<UiItem> items;
  for (const engine::Canvas* canvas : canvases) {
    Frame root;
    // Origin and min stay 0 and scale 1, so the root rectangle starts at the screen's lower left
    // corner.
    root.size = canvas->size();
    const Walk walk{pressed, canvas->scaleFactor(), items};
    // The canvas object is the screen itself; its own transform does not move it.
    const GameObject& go = *canvas->gameObject();
    walk.Visit(go, root);
  }
  return items;
}

engine::Rect FilledPart(const UiItem& item) {
  engine::Rect r = item.pixels;
  const engine::Image* image = item.image;
  if (!image || image->type != engine::ImageType::Filled ||
      image->fillMethod == engine::FillMethod::Radial360)
    return r;
  const float amount = image->fillAmount();
  if (image->fillMethod == engine::FillMethod::Horizontal) {
    // Mirroring flips the side the fill grows from, so the two conditions cancel when both hold.
    const bool fromRight = (image->fillOrigin == 1) != item.mirrorX;
    // Must run before the width shrinks: x = 100, width 200 and amount 0.25 give x = 250 and width
    // 50, keeping the right edge at 300.
    if (fromRight) r.x += r.width * (1.0f - amount);
    r.width *= amount;
  } else {
    // y points up, so filling from the top raises the lower edge and leaves the upper one in
    // place.
    const bool fromTop = (image->fillOrigin == 1) != item.mirrorY;
    if (fromTop) r.y += r.height * (1.0f - amount);
    r.height *= amount;
  }
  return r;
}

std::string PathOf(const GameObject& object) {
  std::string path = object.name;
  // Climbs from the object to its root, putting each parent's name in front.
  for (engine::Transform* t = object.transform()->parent(); t; t = t->parent())
    path = t->gameObject()->name + "/" + path;
  return path;
}

}  // namespace platform
