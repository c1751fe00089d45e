// The fight screen on the screens a phone or tablet has: the controls and panels never overlap, each
// control is the first thing a touch on it reaches, and a touch on a button presses the fighter's.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "content/scenes.h"
#include "engine/core/transform.h"
#include "engine/input/input.h"
#include "engine/ui/canvas.h"
#include "engine/ui/joystick.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_system.h"
#include "game/fighter/player.h"
#include "game/match/game_manager.h"
#include "tests/content/content_fixture.h"

namespace content_test {
namespace {

using engine::GameObject;
using engine::Rect;

// One test parameter. The name ends up in the generated test's name, so it must be unique in the
// list and hold only letters, digits and underscores.
struct Screen {
  const char* name;
  int width, height;
};

class FightCanvasTest : public ContentTest, public ::testing::WithParamInterface<Screen> {
 protected:
  // The screen size goes in before the scene loads, so both the load and the single frame after it
  // run at the size under test.
  void SetUp() override {
    engine::Input::SetScreenSize(GetParam().width, GetParam().height);
    engine::SavedState::SetString("TypeOffline", "Training");
    engine.LoadSceneNow(content::kGameplayOffline);
    engine.RunFrames(1);
  }
  // The screen size is static state that outlives the fixture; without this reset the next test in
  // the process would start on this test's screen.
  void TearDown() override { engine::Input::SetScreenSize(1920, 1080); }

  // Dereferences the instance unchecked, so call it only once SetUp has loaded the fight scene.
  static game::GameManager& gm() { return *game::GameManager::Instance; }

  // What a touch can reach, by name.
  std::vector<std::pair<std::string, GameObject*>> Controls() {
    // The names label failures, but "player1UI" and "player2UI" are also matched as strings by the
    // touch test to skip the panels: rename them in both places.
    std::vector<std::pair<std::string, GameObject*>> all = {{"player1UI", gm().player1UI.get()},
                                                            {"player2UI", gm().player2UI.get()},
                                                            {"joystick", gm().moveJoystick->gameObject()},
                                                            {"attack", gm().attackButton.get()},
                                                            {"guard", gm().guardButton.get()},
                                                            {"charge", gm().chargeButton.get()},
                                                            {"dash", gm().dashButton.get()},
                                                            {"flash", gm().flashButton.get()},
                                                            {"powerUp", gm().powerUpButton.get()},
                                                            {"fire", gm().fireButton.get()},
                                                            {"skill", gm().skillButton.get()},
                                                            {"ultimate", gm().ultimateButton.get()},
                                                            {"grab", gm().grabButton.get()}};
    // Reached by its name under the main canvas, not through a field like the others; the pause
    // panel test uses the same name.
    all.emplace_back("pause", gm().mainCanvas->transform()->Find("Button_Pause")->gameObject());
    return all;
  }

  // The result is in canvas units, so it compares with the canvas size and not with the pixel size
  // in Screen.
  static Rect RectOf(GameObject* go) { return go->GetComponent<engine::RectTransform>()->canvasRect(); }
  static engine::Vector2 ScreenCentre(GameObject* go) {
    // Touches and raycasts take screen positions, so the centre is converted by the control's own
    // canvas.
    const engine::Canvas* canvas = go->GetComponent<engine::RectTransform>()->canvas();
    return canvas->CanvasToScreen(RectOf(go).center());
  }
};

// Strict comparisons let neighbours share an edge: spans 0 to 100 and 100 to 200 fail 100 < 100
// and do not overlap. Both axes must intersect.
bool Overlap(const Rect& a, const Rect& b) {
  return a.xMin() < b.xMax() && b.xMin() < a.xMax() && a.yMin() < b.yMax() && b.yMin() < a.yMax();
}

TEST_P(FightCanvasTest, ControlsAndPanelsStayOnScreenApart) {
  const auto controls = Controls();
  const engine::Vector2 screen = gm().mainCanvas->GetComponent<engine::Canvas>()->size();
  for (size_t i = 0; i < controls.size(); ++i) {
    const Rect r = RectOf(controls[i].second);
    EXPECT_GE(r.xMin(), 0.0f) << controls[i].first;
    EXPECT_GE(r.yMin(), 0.0f) << controls[i].first;
    EXPECT_LE(r.xMax(), screen.x) << controls[i].first;
    EXPECT_LE(r.yMax(), screen.y) << controls[i].first;
    // Starting at i + 1 checks each pair once and never a control against itself: 14 entries give
    // 91 pairs.
    for (size_t j = i + 1; j < controls.size(); ++j)
      EXPECT_FALSE(Overlap(r, RectOf(controls[j].second)))
          << controls[i].first << " and " << controls[j].first;
  }
}

TEST_P(FightCanvasTest, ATouchOnAControlReachesThatControl) {
  const auto* ui = engine.GetSystem<engine::UISystem>();
  ASSERT_NE(ui, nullptr);
  for (const auto& [name, go] : Controls()) {
    if (name == "player1UI" || name == "player2UI") continue;  // panels only show
    // Only the centre is probed, so a control covered merely at its rim still passes here; the
    // overlap test compares whole rectangles.
    const engine::UISystem::Hit hit = ui->Raycast(ScreenCentre(go));
    EXPECT_EQ(hit.target.get(), go) << name << " is covered by "
                                    << (hit.graphic ? hit.graphic->gameObject()->name
                                                    : std::string("nothing"));
  }
}

TEST_P(FightCanvasTest, TouchingTheAttackButtonPressesTheUsersAttack) {
  const engine::Vector2 at = ScreenCentre(gm().attackButton.get());
  engine::Input::QueuePointer({engine::PointerKind::Down, 1, at});
  engine.RunFrames(1);  // still counting in: the press waits for play
  EXPECT_TRUE(gm().player1->isPressAttackDown);
  EXPECT_FALSE(gm().player2->isPressAttackDown);
  // The same pointer id as the press, so this ends that touch instead of starting another.
  engine::Input::QueuePointer({engine::PointerKind::Up, 1, at});
  engine.RunFrames(1);
}

// The settings panel dims the whole screen and catches every touch: its own button must close it and
// give the controls back.
TEST_P(FightCanvasTest, ThePausePanelClosesFromItsButtonAndFreesTheControls) {
  const auto* ui = engine.GetSystem<engine::UISystem>();
  GameObject* popup = gm().mainCanvas->transform()->Find("Popup_Setting")->gameObject();
  // Down and up get a frame each, so the UI handles the press before the release. The point is
  // computed once, so both land on the same spot.
  auto tap = [&](GameObject* go) {
    const engine::Vector2 at = ScreenCentre(go);
    engine::Input::QueuePointer({engine::PointerKind::Down, 1, at});
    engine.RunFrames(1);
    engine::Input::QueuePointer({engine::PointerKind::Up, 1, at});
    engine.RunFrames(1);
  };
  tap(gm().mainCanvas->transform()->Find("Button_Pause")->gameObject());
  ASSERT_TRUE(popup->activeSelf());
  EXPECT_NE(ui->Raycast(ScreenCentre(gm().attackButton.get())).target.get(), gm().attackButton.get());

  GameObject* close = popup->transform()->Find("Window/Button_Resume")->gameObject();
  // Fatal on purpose: if something covered the button, the tap below would go elsewhere and the
  // later failures would mislead.
  ASSERT_EQ(ui->Raycast(ScreenCentre(close)).target.get(), close);
  tap(close);
  EXPECT_FALSE(popup->activeSelf());
  EXPECT_EQ(ui->Raycast(ScreenCentre(gm().attackButton.get())).target.get(), gm().attackButton.get());
}

// Aspect ratios of about 1.78, 2.17 and 1.33. Each of the four tests runs once per screen, making
// twelve cases, with the screen's name as the suffix.
INSTANTIATE_TEST_SUITE_P(Screens, FightCanvasTest,
                         ::testing::Values(Screen{"Wide16x9", 1920, 1080}, Screen{"Phone19x9", 2340, 1080},
                                           Screen{"Tablet4x3", 2048, 1536}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace content_test
