// A hit cuts the victim's own attack off, in the real fight scene with the shipped animator controller:
// nothing more of the interrupted clip plays out (no lunge back at the attacker, no attack box coming
// live during the hit reaction), and a press taken with the hit leaves nothing for the next chain.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/anim/animator.h"
#include "engine/core/transform.h"
#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "game/fighter/body_box.h"
#include "game/fighter/player.h"
#include "game/match/game_manager.h"
#include "tests/content/content_fixture.h"

namespace content_test {
namespace {

using engine::KeyCode;
using game::GameManager;
using game::Player;

class HitDuringAttackTest : public ContentTest {
 protected:
  // Training: the opponent only stands, so every blow below is one the test lands.
  void SetUp() override { ASSERT_NE(PlayOfflineFight("Training"), nullptr); }

  GameManager& gm() { return *GameManager::Instance; }
  Player& user() { return *gm().player1; }
  Player& opponent() { return *gm().player2; }
  engine::Animator& animator() { return *user().animator; }
  engine::GameObject* UserAttackBox() { return user().bodyBox->transform()->Find("AttackBox")->gameObject(); }
  void Frame() { engine.RunFrames(1); }

  // Taps J until the chain has started `count` attacks.
  void PressUntil(int count) {
    for (int i = 0; i < 300 && user().countComboAttack < count; ++i) {
      engine::Input::QueueKey(KeyCode::J, i % 2 == 0);
      Frame();
    }
    engine::Input::QueueKey(KeyCode::J, false);
    ASSERT_EQ(user().countComboAttack, count);
  }

  // Seconds into `state`, whether it is playing or being faded to; -1 when it is neither.
  float TimeIn(const char* state) {
    if (animator().IsInTransition() && animator().nextStateName() == state)
      return animator().GetNextClipTime();
    if (!animator().IsInTransition() && animator().currentStateName() == state)
      return animator().GetClipTime();
    return -1.0f;
  }

  // Frames until the user's `state` has played `seconds`.
  void UntilTimeIn(const char* state, float seconds) {
    for (int i = 0; i < 120 && TimeIn(state) < seconds; ++i) Frame();
  }

  // The opponent's attack box touching the user's body box, as the physics reports it.
  void OpponentHits(bool stun) {
    engine::GameObject* box = opponent().bodyBox->transform()->Find("AttackBox")->gameObject();
    box->SetActive(true);
    opponent().isStunAttack = stun;
    user().bodyBox->GetComponent<game::BodyBox>()->OnTriggerEnter(*box->GetComponent<engine::Collider>());
  }
};

struct WindUp {
  const char* name;
  int presses;  // of the chain, to reach the attack
  const char* attack;
  float hitAt;        // seconds into the attack
  float nextEventAt;  // the lunge or box the hit must forestall
  bool stun;
};

class HitDuringWindUpTest : public HitDuringAttackTest, public ::testing::WithParamInterface<WindUp> {};

TEST_P(HitDuringWindUpTest, LeavesNoLungeAndNoLiveAttackBox) {
  const WindUp& k = GetParam();
  PressUntil(k.presses);
  UntilTimeIn(k.attack, k.hitAt);
  ASSERT_GE(TimeIn(k.attack), k.hitAt);
  ASSERT_LT(TimeIn(k.attack), k.nextEventAt - 2.0f * engine::Engine::kHeadlessFrame);

  OpponentHits(k.stun);
  const float towardsOpponent =
      opponent().transform()->position().z > user().transform()->position().z ? 1.0f : -1.0f;
  const float hitZ = user().transform()->position().z;
  float cameBack = 0.0f;  // how far the user moved back at the opponent after the hit
  bool rushed = false, boxShown = false, reacted = false, backInIdle = false;
  for (int i = 0; i < 150 && !backInIdle; ++i) {
    Frame();
    cameBack = std::max(cameBack, (user().transform()->position().z - hitZ) * towardsOpponent);
    rushed |= user().isRush;
    boxShown |= UserAttackBox()->activeSelf();
    const std::string& state = animator().currentStateName();
    reacted |= state.starts_with("Damage") || state == "StunDamage";
    backInIdle = reacted && state == "Idle";
  }
  EXPECT_TRUE(backInIdle);
  EXPECT_FALSE(rushed) << "the interrupted attack's lunge started";
  EXPECT_LT(cameBack, 0.01f) << "the user moved back at the attacker";
  EXPECT_FALSE(boxShown) << "the interrupted attack's box came live";
}

INSTANTIATE_TEST_SUITE_P(
    Attacks, HitDuringWindUpTest,
    ::testing::Values(WindUp{"Attack1BeforeItsLunge", 1, "Attack1", 0.0f, 0.05f, false},
                      WindUp{"Attack1BeforeItsLungeStunned", 1, "Attack1", 0.0f, 0.05f, true},
                      WindUp{"Attack4BeforeItsLunge", 4, "Attack4", 0.08f, 0.14f, false}),
    [](const auto& info) { return std::string(info.param.name); });

// A powered-up fourth press in the frame the hit lands: the sub attack's press must not outlive the
// chain it belonged to.
TEST_F(HitDuringAttackTest, APressTakenWithAHitDoesNotReplayInTheNextChain) {
  user().isPowerUp = true;
  PressUntil(3);
  for (int i = 0; i < 120 && !(user().isReadyAttack && TimeIn("Attack3") >= 0.0f); ++i) Frame();
  ASSERT_TRUE(user().isReadyAttack);
  // The key goes down and the hit lands before the same frame: the frame step takes both.
  engine::Input::QueueKey(KeyCode::J, true);
  OpponentHits(false);
  Frame();
  engine::Input::QueueKey(KeyCode::J, false);
  ASSERT_EQ(user().countComboAttack, 4) << "the press was taken";
  ASSERT_TRUE(animator().nextStateName().starts_with("Damage")) << "with the hit";
  for (int i = 0; i < 120 && animator().currentStateName() != "Idle"; ++i) Frame();
  ASSERT_EQ(animator().currentStateName(), "Idle");

  // Three presses of a new chain, and no fourth.
  PressUntil(3);
  bool subPlayed = false;
  for (int i = 0; i < 90; ++i) {
    Frame();
    subPlayed |= TimeIn("AttackSub") >= 0.0f || animator().currentStateName() == "AttackSub";
  }
  EXPECT_FALSE(subPlayed);
  EXPECT_EQ(animator().currentStateName(), "Idle");
}

}  // namespace
}  // namespace content_test
