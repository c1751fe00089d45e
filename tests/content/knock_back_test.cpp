// Knock-backs as a player sees them, in the real fight scene: a landed blow pushes the victim away by
// the distance its reaction promises (blocked or not), and the combo still reaches the pushed victim
// with every link, stun finisher included.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/anim/animator.h"
#include "engine/core/transform.h"
#include "engine/input/input.h"
#include "game/fighter/player.h"
#include "game/match/game_manager.h"
#include "tests/content/content_fixture.h"

namespace content_test {
namespace {

using engine::KeyCode;
using game::GameManager;
using game::Player;

class KnockBackTest : public ContentTest {
 protected:
  // Training: the dummy only stands (or guards when told), so every blow is the user's.
  void SetUp() override { ASSERT_NE(PlayOfflineFight("Training"), nullptr); }

  Player& user() { return *GameManager::Instance->player1; }
  Player& dummy() { return *GameManager::Instance->player2; }
  void Frame() { engine.RunFrames(1); }
  float Gap() {
    return std::abs(user().bodyBox->transform()->position().z - dummy().bodyBox->transform()->position().z);
  }

  // Walks the user up to `gap` from the dummy.
  void CloseTo(float gap) {
    // D walks to screen right, world +z.
    const bool dummyOnTheRight = dummy().transform()->position().z > user().transform()->position().z;
    const KeyCode towards = dummyOnTheRight ? KeyCode::D : KeyCode::A;
    engine::Input::QueueKey(towards, true);
    for (int i = 0; i < 600 && Gap() > gap; ++i) Frame();
    engine::Input::QueueKey(towards, false);
    for (int i = 0; i < 30; ++i) Frame();
    ASSERT_LE(Gap(), gap + 1.0f);
  }

  void Tap(KeyCode key) {
    engine::Input::QueueKey(key, true);
    Frame();
    engine::Input::QueueKey(key, false);
    Frame();
  }
};

TEST_F(KnockBackTest, OneBlowPushesTheDummyAwayGuardingOrNot) {
  for (const bool guarding : {false, true}) {
    SCOPED_TRACE(guarding ? "guarding" : "open");
    SetUp();
    CloseTo(4.0f);
    if (guarding) {
      dummy().isPressGuardDown = true;
      for (int i = 0; i < 30 && !dummy().isGuarding; ++i) Frame();
      ASSERT_TRUE(dummy().isGuarding);
    }
    const int hpBefore = dummy().hp;
    Tap(KeyCode::J);
    float gapAtHit = -1.0f;
    for (int i = 0; i < 60 && gapAtHit < 0.0f; ++i) {
      if (dummy().IsKnockedBack()) gapAtHit = Gap();
      Frame();
    }
    ASSERT_GE(gapAtHit, 0.0f) << "the blow never landed";
    for (int i = 0; i < 60; ++i) Frame();
    EXPECT_LE(dummy().hp, hpBefore);
    // 60 u/s for 0.12 s eased by the rush curve: a few units, whatever the attacker's lunge adds.
    EXPECT_GT(Gap() - gapAtHit, 2.0f) << "gap " << gapAtHit << " -> " << Gap();
  }
}

}  // namespace
}  // namespace content_test
namespace content_test {
namespace {

TEST_F(KnockBackTest, TheComboStillReachesThePushedDummyWithEveryLink) {
  CloseTo(4.0f);
  int hits = 0;
  bool stunned = false;
  int lastHp = dummy().hp;
  for (int i = 0; i < 150 && !stunned; ++i) {
    engine::Input::QueueKey(KeyCode::J, i % 2 == 0);
    Frame();
    if (dummy().hp < lastHp) ++hits;
    lastHp = dummy().hp;
    stunned = dummy().isDamageStun;
  }
  engine::Input::QueueKey(KeyCode::J, false);
  EXPECT_EQ(hits, 4);
  EXPECT_TRUE(stunned) << "the finisher missed";
}

}  // namespace
}  // namespace content_test
