/*
 * Builds the advert as a tree of UI objects under one canvas and later rewrites its countdown. It
 * keeps no state: the caller holds the root, passes it back for each countdown change and destroys
 * it. The close button only runs the callback, so removing the overlay is the caller's part.
 */
#include <string>
#include <utility>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/services/house_ad_overlay_internal.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"

namespace engine {

namespace {

constexpr int kOnTop = 30000;
// Ties the builder to SetHouseAdCountdown, which finds the label under the root by this name.
constexpr const char* kCountdown = "Countdown";

// Size is relative to the anchors: anchors (0,0) to (1,1) with zero size fill the parent, as the
// backdrop does, while two equal anchors make size the widget's full size.
GameObject* Widget(const char* name, GameObject* parent, Vector2 anchorMin, Vector2 anchorMax,
                   Vector2 position, Vector2 size) {
  GameObject* go = CreateGameObject(name, parent->transform());
  auto* rect = go->AddComponent<RectTransform>();
  rect->anchorMin = anchorMin;
  rect->anchorMax = anchorMax;
  rect->anchoredPosition = position;
  rect->sizeDelta = size;
  return go;
}

Text* Label(const char* name, GameObject* parent, Vector2 anchor, Vector2 position, Vector2 size,
            std::string text, int fontSize) {
  auto* label = Widget(name, parent, anchor, anchor, position, size)->AddComponent<Text>();
  label->text = std::move(text);
  label->fontSize = fontSize;
  label->alignment = TextAnchor::MiddleCenter;
  // Labels take no touches, so the X does not catch the press meant for its button.
  label->raycastTarget = false;
  return label;
}

}  // namespace

GameObject* BuildHouseAdOverlay(std::function<void()> onClose) {
  GameObject* root = CreateGameObject("HouseAd");
  root->AddComponent<Canvas>()->sortingOrder = kOnTop;
  // Survives a scene change under it; the ad removes it when it goes.
  DontDestroyOnLoad(root);

  // The backdrop takes every touch, so nothing of the game underneath is pressed.
  auto* backdrop = Widget("Backdrop", root, {0, 0}, {1, 1}, {}, {})->AddComponent<Image>();
  backdrop->color = Color(0.05f, 0.06f, 0.1f, 0.97f);
  const Vector2 centre{0.5f, 0.5f};
  Label("Title", root, centre, {0, 220}, {1600, 200}, "QUILLFEN", 150);
  Label("Tagline", root, centre, {0, 40}, {1600, 100}, "TWELVE FIGHTERS. ONE CROWN.", 60);
  // Empty until the first SetHouseAdCountdown call.
  Label(kCountdown, root, centre, {0, -200}, {1000, 90}, "", 56);

  // Anchored to the top right corner; the negative offsets move it inwards.
  GameObject* close = Widget("Button_Close", root, {1, 1}, {1, 1}, {-100, -100}, {140, 140});
  close->AddComponent<Image>()->color = Color(1, 1, 1, 0.2f);
  close->AddComponent<Button>()->onClick.AddListener(std::move(onClose));
  Label("Text", close, centre, {}, {140, 140}, "X", 70);
  return root;
}

void SetHouseAdCountdown(GameObject& overlay, int secondsLeft) {
  Transform* t = overlay.transform()->Find(kCountdown);
  Text* label = t ? t->gameObject()->GetComponent<Text>() : nullptr;
  // An overlay without the label, or whose label has no Text, is left as it is.
  if (!label) return;
  // 3 shows "REWARD IN 3"; zero and below show "REWARD EARNED".
  label->text = secondsLeft > 0 ? "REWARD IN " + std::to_string(secondsLeft) : "REWARD EARNED";
}

}  // namespace engine
