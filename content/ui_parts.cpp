/*
 * Builds canvas widgets bottom-up: a Place describes the rectangle, Widget turns it into a new
 * object with a RectTransform, and Panel and Label add an image or text to that. Bar stacks these
 * pieces and puts sliders over them. Nothing is kept here between calls; the returned pointers and
 * the object hierarchy are the only handles to what was built.
 */
#include "content/ui_parts.h"

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/slider.h"

namespace content {

Place At(engine::Vector2 anchor, engine::Vector2 position, engine::Vector2 size, engine::Vector2 pivot) {
  // Place lists the pivot before position and size, unlike the parameters here.
  return {anchor, anchor, pivot, position, size};
}

// With a centred pivot, uneven margins shift the centre by half their difference, and the size is
// negative because it adds to the full span. Fill(10, 0, 30, 0) in a parent 200 wide gives x
// offset -10 and size -40: 160 wide, from 10 to 170.
Place Fill(float left, float bottom, float right, float top) {
  return {{0, 0},
          {1, 1},
          {0.5f, 0.5f},
          {0.5f * (left - right), 0.5f * (bottom - top)},
          {-(left + right), -(bottom + top)}};
}

Place Mirrored(Place p) {
  // Saved because the next line overwrites it; anchors 0..0.25 become 0.75..1, with min still
  // below max.
  const float minX = p.anchorMin.x;
  p.anchorMin.x = 1.0f - p.anchorMax.x;
  p.anchorMax.x = 1.0f - minX;
  p.pivot.x = 1.0f - p.pivot.x;
  p.position.x = -p.position.x;
  return p;
}

engine::GameObject* Widget(std::string name, engine::Transform* parent, const Place& place) {
  engine::GameObject* go = engine::CreateGameObject(std::move(name), parent);
  auto* rt = go->AddComponent<engine::RectTransform>();
  rt->anchorMin = place.anchorMin;
  rt->anchorMax = place.anchorMax;
  rt->pivot = place.pivot;
  rt->anchoredPosition = place.position;
  rt->sizeDelta = place.size;
  return go;
}

engine::Image* AddImage(engine::GameObject* go, engine::Color color, Sprite sprite) {
  auto* image = go->AddComponent<engine::Image>();
  image->color = color;
  image->sprite = std::move(sprite.name);
  image->shape = sprite.shape;
  return image;
}

engine::Image* Panel(std::string name, engine::Transform* parent, const Place& place, engine::Color color,
                     Sprite sprite) {
  return AddImage(Widget(std::move(name), parent, place), color, std::move(sprite));
}

engine::Text* Label(std::string name, engine::Transform* parent, const Place& place, std::string text,
                    int fontSize, engine::TextAnchor alignment, engine::Color color) {
  auto* label = Widget(std::move(name), parent, place)->AddComponent<engine::Text>();
  label->text = std::move(text);
  label->fontSize = fontSize;
  label->alignment = alignment;
  label->color = color;
  label->raycastTarget = false;  // labels never swallow a press meant for the widget below
  return label;
}

namespace {

// `fill` must already have its RectTransform, as Panel's images do. The bar starts full without
// notifying listeners.
engine::Slider* MakeBar(engine::GameObject* go, engine::Image* fill) {
  auto* slider = go->AddComponent<engine::Slider>();
  slider->interactable = false;
  slider->fillRect = fill->GetComponent<engine::RectTransform>();
  slider->SetValueWithoutNotify(1.0f);
  return slider;
}

}  // namespace

engine::Slider* Bar(std::string name, engine::Transform* parent, const Place& place, engine::Color fill,
                    bool lagging) {
  engine::GameObject* go = Widget(std::move(name), parent, place);
  Panel("Background", go->transform(), Fill(), engine::Color(0.05f, 0.05f, 0.08f, 0.85f))->raycastTarget =
      false;
  engine::GameObject* area = Widget("FillArea", go->transform(), Fill(4, 4, 4, 4));
  if (lagging) {
    // Made before the main fill, so it comes first among the children. Its slider has its own
    // value: moving the returned one leaves it where it is.
    engine::GameObject* sub = Widget("SubBar", area->transform(), Fill());
    engine::Image* subFill = Panel("Fill", sub->transform(), Fill(), engine::Color(0.95f, 0.25f, 0.2f, 1.0f));
    subFill->raycastTarget = false;
    MakeBar(sub, subFill);
  }
  // Fill from the left: the slider moves the right anchor.
  engine::Image* image = Panel("Fill", area->transform(), {{0, 0}, {1, 1}, {0, 0.5f}, {}, {}}, fill);
  image->raycastTarget = false;
  return MakeBar(go, image);
}

}  // namespace content
