#include <functional>

#include "content/fight_canvas_parts.h"
#include "content/ui_parts.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "game/match/game_manager.h"
#include "game/match/ui_panel.h"

namespace content {

namespace {

using engine::Color;
using engine::Transform;

constexpr engine::Vector2 kCentre{0.5f, 0.5f};
constexpr float kRowHeight = 130.0f;

void MenuButton(const char* name, Transform* window, float y, const char* text, Color color,
                std::function<void()> onClick) {
  engine::Image* back = Panel(name, window, At({0.5f, 1}, {0, y}, {520, 110}, {0.5f, 1}), color, kWideButton);
  back->gameObject()->AddComponent<engine::Button>()->onClick.AddListener(std::move(onClick));
  Label("Text", back->gameObject()->transform(), Fill(), text, 40);
}

// Restart and the way to the menu are the result panel's own exits, on the scene's match controller.
std::function<void()> OnMatch(void (game::GameManager::*action)()) {
  return [action] {
    if (game::GameManager* gm = game::GameManager::Instance) (gm->*action)();
  };
}

}  // namespace

// "Popup_Setting" → "Window": "Title", "OnlineNote" (shown online only), "Button_Resume",
// "Button_Restart" (offline, while the round is open), "Button_Menu".
void BuildPausePanel(Transform* canvas) {
  engine::Image* dim = Panel("Popup_Setting", canvas, Fill(), Color(0, 0, 0, 0.6f));
  auto* panel = dim->gameObject()->AddComponent<game::UIPanel>();
  panel->isPauseGame = true;
  engine::Image* window = Panel("Window", dim->gameObject()->transform(), At(kCentre, {}, {900, 700}),
                                Color(0.1f, 0.11f, 0.17f, 0.97f));
  Transform* w = window->gameObject()->transform();
  Label("Title", w, At({0.5f, 1}, {0, -30}, {800, 80}, {0.5f, 1}), "PAUSED", 56);
  Label("OnlineNote", w, At({0.5f, 1}, {0, -115}, {840, 60}, {0.5f, 1}),
        "ONLINE FIGHTS CANNOT BE PAUSED: THE FIGHT GOES ON", 28, engine::TextAnchor::MiddleCenter,
        Color::FromBytes(255, 200, 60))
      ->gameObject()
      ->SetActive(false);
  // The dim catches every touch while it shows, so the panel must be able to close itself.
  engine::Ref<game::UIPanel> target = panel;
  MenuButton("Button_Resume", w, -190, "RESUME", Color::FromBytes(60, 170, 90), [target] {
    if (target) target->ClosePanel();
  });
  MenuButton("Button_Restart", w, -190 - kRowHeight, "RESTART ROUND", Color::FromBytes(90, 95, 110),
             OnMatch(&game::GameManager::RestartOrNextLevelGame));
  MenuButton("Button_Menu", w, -190 - 2 * kRowHeight, "QUIT TO MENU", Color::FromBytes(170, 70, 60),
             OnMatch(&game::GameManager::ExitGame));
  dim->gameObject()->SetActive(false);
}

}  // namespace content
