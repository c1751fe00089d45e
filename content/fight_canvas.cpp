#include "content/fight_canvas.h"

#include "content/fight_canvas_parts.h"
#include "content/ui_parts.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"

namespace content {

namespace {

using engine::Color;
using engine::Transform;

constexpr engine::Vector2 kCentre{0.5f, 0.5f};

// A hidden strip with one label; the count-in and the end of a round show it by showing the parent.
engine::Text* Banner(const char* name, const char* labelName, Transform* canvas, const Place& place,
                     const char* text, int fontSize, Color back) {
  engine::Image* banner = Panel(name, canvas, place, back);
  banner->raycastTarget = false;
  engine::Text* label = Label(labelName, banner->gameObject()->transform(), Fill(), text, fontSize);
  banner->gameObject()->SetActive(false);
  return label;
}

engine::Button* BuildPauseButton(Transform* canvas) {
  engine::Image* back = Panel("Button_Pause", canvas, At({0.5f, 1}, {0, -20}, {150, 110}, {0.5f, 1}),
                              Color(0, 0, 0, 0.5f), kWideButton);
  Transform* t = back->gameObject()->transform();
  Label("ModeGame", t, Fill(4, 6, 4, 66), "Campaign", 24);  // the match controller writes the mode here
  Label("PauseIcon", t, Fill(0, 40, 0, 0), "II", 44);
  return back->gameObject()->AddComponent<engine::Button>();
}

}  // namespace

FightCanvas BuildFightCanvas() {
  FightCanvas hud;
  engine::GameObject* root = engine::CreateGameObject("MainCanvas");
  auto* canvas = root->AddComponent<engine::Canvas>();
  // Keep the height: phones only get wider than 16:9, and the corners carry the layout sideways.
  canvas->matchWidthOrHeight = 1.0f;
  Transform* t = root->transform();
  hud.mainCanvas = root;

  // Later children draw on top and catch the pointer first.
  hud.player1UI = BuildPlayerPanel(t, Side::Left);
  hud.player2UI = BuildPlayerPanel(t, Side::Right);
  Controls controls = BuildControls(t);
  hud.joystick = controls.joystick;
  hud.buttons = controls.buttons;
  hud.timeSearchingText = Banner("RoundBanner", "TimeSearchingText", t, At(kCentre, {0, 220}, {520, 90}),
                                 "ROUND 1", 60, Color(0, 0, 0, 0.45f));
  hud.statusNetworkText = Banner("StatusNetwork", "StatusNetworkText", t, At(kCentre, {0, 80}, {1000, 170}),
                                 "READY!", 110, Color(0, 0, 0, 0.55f));
  hud.statusEndGameText = Banner("EndGameBanner", "StatusEndGameText", t, At(kCentre, {0, 20}, {1200, 220}),
                                 "YOU WIN!", 130, Color(0, 0, 0, 0.6f));
  hud.pauseButton = BuildPauseButton(t);
  hud.winUI = BuildResultPanel(t, true);
  hud.loseUI = BuildResultPanel(t, false);
  BuildPausePanel(t);

  engine::Image* fade = Panel("BgTranstation", t, Fill(), Color::black());
  fade->raycastTarget = false;  // only ever fades the scene in: touches go through to the controls
  fade->SetEnabled(false);
  hud.bgTranstation = fade;
  return hud;
}

}  // namespace content
