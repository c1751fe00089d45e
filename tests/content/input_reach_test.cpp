// In a live Training fight, the attack key, the gamepad's attack button and a touch on ATTACK all start
// the attack in the frame that takes the event in: the fighter's pose changes at once, whichever the
// user pressed.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/anim/animator.h"
#include "engine/input/input.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "game/bot/ai.h"
#include "game/fighter/player.h"
#include "game/match/game_manager.h"
#include "tests/content/content_fixture.h"

namespace content_test {
namespace {

using engine::Input;

struct Press {
  const char* name;
  std::function<void(bool down)> send;
};

engine::Vector2 AttackButtonCentre() {
  auto* rect = game::GameManager::Instance->attackButton->GetComponent<engine::RectTransform>();
  return rect->canvas()->CanvasToScreen(rect->canvasRect().center());
}

const Press kPresses[] = {
    {"attackKey", [](bool down) { Input::QueueKey(engine::KeyCode::J, down); }},
    {"gamepadButton", [](bool down) { Input::QueueGamepadButton(0, engine::GamepadButton::South, down); }},
    {"touchOnAttack",
     [](bool down) {
       Input::QueuePointer(
           {down ? engine::PointerKind::Down : engine::PointerKind::Up, 1, AttackButtonCentre()});
     }},
};

class InputReachTest : public ContentTest, public ::testing::WithParamInterface<Press> {};

TEST_P(InputReachTest, TheAttackStartsInTheFrameThePressArrives) {
  game::GameManager* gm = PlayOfflineFight("Training");
  ASSERT_NE(gm, nullptr);
  game::Player& user = *gm->player1;
  if (auto* bot = gm->player2->GetComponent<game::AI>()) bot->SetEnabled(false);
  Input::QueueGamepadConnected(0, true);
  for (int i = 0; i < 120 && !(user.isReadyAttack && user.animator->IsInState(0, "Idle")); ++i)
    engine.RunFrames(1);
  ASSERT_TRUE(user.animator->IsInState(0, "Idle"));

  GetParam().send(true);
  engine.RunFrames(1);
  EXPECT_TRUE(user.animator->IsInTransition() || !user.animator->IsInState(0, "Idle"))
      << "still standing a frame after the press";
  EXPECT_EQ(user.countComboAttack, 1);
  GetParam().send(false);
  engine.RunFrames(1);
}

INSTANTIATE_TEST_SUITE_P(Presses, InputReachTest, ::testing::ValuesIn(kPresses),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace content_test
