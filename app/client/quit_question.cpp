/*
 * Asks whether to quit, in an overlay that is built on the first request and afterwards only shown
 * or hidden. Toggle is the way in: it creates the overlay if there is none, then flips its active
 * state. The buttons act through listeners, one quitting the engine and the other hiding the
 * overlay, so the active state is the only record of whether the question is up.
 */
#include "app/client/quit_question.h"

#include <functional>
#include <string>
#include <utility>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"

namespace client {

namespace {

using engine::Color;
using engine::GameObject;
using engine::Vector2;

constexpr int kOnTop = 31000;  // above the game's canvases and the house ads
constexpr Vector2 kCentre{0.5f, 0.5f};

// Equal anchors give a widget of exactly the given size; anchors set apart stretch it with its
// parent, and the size is then added to that span.
GameObject* Widget(const char* name, GameObject* parent, Vector2 anchorMin, Vector2 anchorMax,
                   Vector2 position, Vector2 size) {
  GameObject* go = engine::CreateGameObject(name, parent->transform());
  auto* rect = go->AddComponent<engine::RectTransform>();
  rect->anchorMin = anchorMin;
  rect->anchorMax = anchorMax;
  rect->anchoredPosition = position;
  rect->sizeDelta = size;
  return go;
}

void Label(GameObject* parent, Vector2 position, Vector2 size, std::string text, int fontSize) {
  auto* label = Widget("Text", parent, kCentre, kCentre, position, size)->AddComponent<engine::Text>();
  label->text = std::move(text);
  label->fontSize = fontSize;
  label->alignment = engine::TextAnchor::MiddleCenter;
  label->raycastTarget = false;
}

// The buttons are 380 wide and centred at -220 and 220, which leaves a gap of 60 between them.
void Choice(const char* name, GameObject* window, float x, const char* text, Color color,
            std::function<void()> onClick) {
  GameObject* button = Widget(name, window, kCentre, kCentre, {x, -90}, {380, 110});
  button->AddComponent<engine::Image>()->color = color;
  button->AddComponent<engine::Button>()->onClick.AddListener(std::move(onClick));
  Label(button, {}, {380, 110}, text, 40);
}

// Hidden until asked. The backdrop takes every touch, so nothing underneath is pressed meanwhile.
GameObject* BuildOverlay(engine::Engine& engine) {
  GameObject* root = engine::CreateGameObject("QuitQuestion");
  auto* canvas = root->AddComponent<engine::Canvas>();
  canvas->sortingOrder = kOnTop;
  canvas->matchWidthOrHeight = 1.0f;
  // Surviving scene changes keeps the caller's reference to the overlay valid, so it need not be
  // rebuilt.
  engine::DontDestroyOnLoad(root);
  Widget("Backdrop", root, {0, 0}, {1, 1}, {}, {})->AddComponent<engine::Image>()->color =
      Color(0, 0, 0, 0.7f);
  GameObject* window = Widget("Window", root, kCentre, kCentre, {}, {1000, 420});
  window->AddComponent<engine::Image>()->color = Color(0.1f, 0.11f, 0.17f, 0.97f);
  Label(window, {0, 90}, {900, 100}, "QUIT QUILLFEN?", 64);

  // The listeners run long after this function returns, so they capture copies. The engine is held
  // by plain pointer and must still exist when QUIT is pressed.
  engine::Engine* quitting = &engine;
  engine::Ref<GameObject> self = root;
  Choice("Button_Quit", window, -220, "QUIT", Color::FromBytes(170, 70, 60),
         [quitting] { quitting->Quit(); });
  Choice("Button_Stay", window, 220, "KEEP PLAYING", Color::FromBytes(60, 170, 90), [self] {
    if (self) self->SetActive(false);
  });
  // Must end inactive: Toggle flips the state straight after building, so an active overlay would
  // be hidden on the first request.
  root->SetActive(false);
  return root;
}

}  // namespace

bool QuitQuestion::showing() const { return overlay_ && overlay_->activeSelf(); }

void QuitQuestion::Toggle() {
  if (!overlay_) overlay_ = BuildOverlay(engine_);
  overlay_->SetActive(!overlay_->activeSelf());
}

}  // namespace client
