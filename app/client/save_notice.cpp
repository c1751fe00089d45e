/*
 * Shows the store's notice in a strip along the top of the screen. ShowSaveNotice builds a canvas
 * with the banner as its first child and puts the SaveNotice component on the root; Update then
 * refreshes the text and decides whether the banner is visible. Only the banner is switched off,
 * never the root, because a component on an inactive object would get no more updates and could
 * not bring it back.
 */
#include "app/client/save_notice.h"

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/store/saved_state.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"

namespace client {

namespace {

constexpr int kOnTop = 30500;  // above the game's canvases, under the quit question

engine::RectTransform* Rect(engine::GameObject* go, engine::Vector2 anchorMin, engine::Vector2 anchorMax,
                            engine::Vector2 position, engine::Vector2 size) {
  auto* rect = go->AddComponent<engine::RectTransform>();
  rect->anchorMin = anchorMin;
  rect->anchorMax = anchorMax;
  rect->anchoredPosition = position;
  rect->sizeDelta = size;
  return rect;
}

}  // namespace

bool SaveNotice::showing() const {
  // Relies on the banner being the root's first child, as Update does.
  return gameObject()->transform()->GetChild(0)->gameObject()->activeSelf();
}

void SaveNotice::Update() {
  engine::GameObject* banner = transform()->GetChild(0)->gameObject();
  const std::string notice = engine::SavedState::Notice();
  shownFor += engine::Time::unscaledDeltaTime();
  if (label) label->text = notice;
  // Needs a text, and either time left or saving turned off. At 10 s the banner is hidden while
  // saving works, but returns if saving stops. The time is never reset.
  const bool keep = !notice.empty() && (shownFor < kShownSeconds || !engine::SavedState::Saving());
  if (banner->activeSelf() != keep) banner->SetActive(keep);
}

engine::GameObject* ShowSaveNotice() {
  if (engine::SavedState::Notice().empty()) return nullptr;
  engine::GameObject* root = engine::CreateGameObject("SaveNotice");
  auto* canvas = root->AddComponent<engine::Canvas>();
  canvas->sortingOrder = kOnTop;
  canvas->matchWidthOrHeight = 1.0f;
  engine::DontDestroyOnLoad(root);
  // A strip along the top edge that takes no touches, so the screen under it plays on.
  engine::GameObject* banner = engine::CreateGameObject("Banner", root->transform());
  // Anchored across the full width of the top edge; 64 high and centred 32 below it, so it touches
  // the edge.
  Rect(banner, {0, 1}, {1, 1}, {0, -32}, {0, 64});
  auto* strip = banner->AddComponent<engine::Image>();
  strip->color = engine::Color(0.45f, 0.12f, 0.1f, 0.9f);
  strip->raycastTarget = false;
  engine::GameObject* text = engine::CreateGameObject("Text", banner->transform());
  Rect(text, {0, 0}, {1, 1}, {}, {});
  auto* label = text->AddComponent<engine::Text>();
  label->fontSize = 34;
  label->alignment = engine::TextAnchor::MiddleCenter;
  label->raycastTarget = false;
  auto* notice = root->AddComponent<SaveNotice>();
  notice->label = label;
  // Run once by hand, after the label is set, so the text and visibility are right before the
  // first frame.
  notice->Update();
  return root;
}

}  // namespace client
