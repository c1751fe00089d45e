// The rest of the frame step: effect mirroring, the input lock, the time freeze, the guard and the
// charge release.
#include <gtest/gtest.h>

#include "engine/physics/rigidbody.h"
#include "game/bot/ai.h"
#include "tests/game/fighter/control_fixture.h"

namespace fight_test {
namespace {

using engine::Vector3;
using game::Player;

// Covers the parts of Player::Update that run beside the action presses, by setting fighter state
// by hand, stepping and reading the result. Most tests call Update directly for one exact step;
// those that depend on elapsed time use Seconds. Effect looks up a fighter's effect object under
// its bodyBox, where Begin has hidden them all.
class FrameStepTest : public ControlTest {
 protected:
  void SetUp() override { Begin(); }
  engine::GameObject* Effect(Player& p, const char* name) {
    return p.bodyBox->transform()->Find(name)->gameObject();
  }
};

TEST_F(FrameStepTest, ShownEffectsFaceTheEnemy) {
  engine::GameObject* dust = Effect(user(), "DustRight");
  engine::GameObject* laser = Effect(user(), "LaserRight");
  dust->SetActive(true);
  // A marker scale: if the step touched the hidden laser, this value would be overwritten.
  laser->transform()->SetLocalScale({9.0f, 9.0f, 9.0f});
  user().direction = -1;
  user().Update();
  EXPECT_EQ(dust->transform()->localScale(), user().localScaleDustLeft);
  EXPECT_EQ(laser->transform()->localScale(), Vector3(9.0f, 9.0f, 9.0f)) << "hidden effects are left alone";
  user().direction = 1;
  user().Update();
  EXPECT_EQ(dust->transform()->localScale(), user().localScaleDustRight);
}

TEST_F(FrameStepTest, TheInputLockLiftsAfterPointFifteenSeconds) {
  user().isDelayButton = true;
  Seconds(0.1f);
  EXPECT_TRUE(user().isDelayButton);
  // The two waits add up to 0.2 seconds, past the 0.15 limit, while the first alone stays below
  // it.
  Seconds(0.1f);
  EXPECT_FALSE(user().isDelayButton);
  EXPECT_EQ(user().timeDelayButton, 0.0f);
}

TEST_F(FrameStepTest, AFrozenFighterIsHeldStillAndItsBotPaused) {
  opponent().Update();  // a frame of play arms the freeze
  opponent().directionMove = {1.0f, 0.0f};
  opponent().rig->velocity = {0.0f, 0.0f, 5.0f};
  opponent().isMoveUp = true;
  opponent().animator->SetBool("IsMoveUp", true);
  opponent().isStopTime = true;
  opponent().Update();
  EXPECT_EQ(opponent().directionMove, engine::Vector2(0.0f, 0.0f));
  EXPECT_EQ(opponent().rig->velocity, Vector3::zero());
  EXPECT_FALSE(opponent().isMoveUp);
  EXPECT_FALSE(Bool(opponent(), "IsMoveUp"));
  EXPECT_EQ(opponent().animator->speed, 0.0f);
  EXPECT_FALSE(opponent().ai->enabled());

  opponent().isStopTime = false;
  opponent().Update();
  EXPECT_EQ(opponent().animator->speed, 1.0f);
  EXPECT_TRUE(opponent().ai->enabled());
}

TEST_F(FrameStepTest, AHeldGuardIsAssertedEveryFrameUntilReleased) {
  user().isPressGuardDown = true;
  user().Update();
  EXPECT_TRUE(Bool(user(), "Guard"));
  // The state must really be "Guard", since a step taken in another state drops the guard.
  user().animator->Play("Guard");
  user().isGuarding = true;  // the guard animation's event
  user().onceTimeEventGuard = false;
  // Cleared on purpose, so that finding it true again proves the step writes it on each frame of a
  // held guard.
  user().animator->SetBool("Guard", false);
  user().Update();
  EXPECT_TRUE(Bool(user(), "Guard"));
  EXPECT_TRUE(user().isGuarding);

  user().isPressGuardUp = true;
  user().Update();
  EXPECT_FALSE(Bool(user(), "Guard"));
  EXPECT_FALSE(user().isGuarding);
  EXPECT_TRUE(user().onceTimeEventGuard);
  EXPECT_FALSE(user().isPressGuardDown);
  EXPECT_FALSE(user().isPressGuardUp);
}

TEST_F(FrameStepTest, LeavingTheGuardAnimationDropsTheGuard) {
  user().isGuarding = true;
  user().onceTimeEventGuard = false;
  user().animator->SetBool("Guard", true);
  user().Update();  // still in "Idle", as after a stun
  EXPECT_FALSE(user().isGuarding);
  EXPECT_TRUE(user().onceTimeEventGuard);
  EXPECT_FALSE(Bool(user(), "Guard"));
}

TEST_F(FrameStepTest, ReleasingChargeStopsOnlyARunningCharge) {
  // The idle pass comes first, so its check sees no stop sequence left from the charging pass.
  // That second pass leaves one running, which the 0.3 seconds after the loop let finish.
  for (bool charging : {false, true}) {
    SCOPED_TRACE(charging);
    user().isCharging = charging;
    user().isPressChargeDown = user().isPressChargeUp = true;
    user().Update();
    EXPECT_FALSE(user().isPressChargeDown);
    EXPECT_FALSE(user().isPressChargeUp);
    EXPECT_EQ(user().stopChargingCoroutine.IsRunning(), charging);
  }
  Seconds(0.3f);
  EXPECT_FALSE(user().isCharging);
  EXPECT_TRUE(user().isCanControlMove);
}

}  // namespace
}  // namespace fight_test
