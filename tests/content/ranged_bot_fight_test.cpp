// Two bots fight a match headless: every ultimate, skill and fire they start plays out and hands the
// fighter back, free and in Idle, so neither side ever stalls and the match reaches its end.
#include <gtest/gtest.h>


#include <string>

#include "content/scenes.h"
#include "game/cameras/camera_follow.h"
#include "engine/anim/animator.h"
#include "engine/core/game_object.h"
#include "engine/store/saved_state.h"
#include "game/bot/ai.h"
#include "game/fighter/player.h"
#include "game/match/game_manager.h"
#include "tests/content/content_fixture.h"

namespace content_test {
namespace {

using engine::SavedState;
using game::GameManager;
using game::Player;

constexpr int kMaxFrames = 60 * 60 * 15;

struct Watch {
  bool wasUltimating = false, wasSkilling = false;
  int ultimatesEnded = 0, skillsEnded = 0;
  bool busy = false;  // a ranged move started and the fighter has not been free in Idle since
};

void Observe(const Player& p, Watch& w) {
  if (w.wasUltimating && !p.isUltimating) ++w.ultimatesEnded;
  if (w.wasSkilling && !p.isSkilling) ++w.skillsEnded;
  w.wasUltimating = p.isUltimating;
  w.wasSkilling = p.isSkilling;
  if (p.isUltimating || p.isSkilling || p.isStopTime) w.busy = true;
  const bool idle = p.animator && p.animator->IsInState(0, "Idle");
  if (idle && !p.isUltimating && !p.isSkilling && !p.isStopTime) w.busy = false;
}

TEST_F(ContentTest, BotsKeepFightingThroughTheirRangedMoves) {
  SavedState::SetString("ModeGame", "Offline");
  SavedState::SetString("TypeOffline", "Campaign");
  SavedState::SetInt("IDMainPlayer", 2);
  SavedState::SetInt("CurrentIDCampaign", 5);
  engine.LoadSceneNow(content::kGameplayOffline);

  engine::Ref<GameManager> round;
  Watch watch[2];
  bool over = false;
  for (int frame = 0; frame < kMaxFrames && !over; ++frame) {
    GameManager* gm = GameManager::Instance;
    if (gm && round.get() != gm) {
      round = gm;
      watch[0] = watch[1] = Watch{};
      if (auto* autopilot = gm->player1 ? gm->player1->GetComponent<game::AI>() : nullptr) {
        autopilot->isAutopilot = true;
        autopilot->level = game::AI::Level::Level5;
      }
    }
    if (gm && gm->player1 && gm->player2) {
      Observe(*gm->player1->GetComponent<Player>(), watch[0]);
      Observe(*gm->player2->GetComponent<Player>(), watch[1]);
    }
    if (gm && (gm->winUI->activeSelf() || gm->loseUI->activeSelf())) over = true;
    engine.RunFrames(1);
  }
  ASSERT_TRUE(over) << "the match stalled";
  // Whatever ranged moves the bots chose, each one that ended gave its fighter back.
  for (const Watch& w : watch) EXPECT_FALSE(w.busy && w.ultimatesEnded + w.skillsEnded > 0 && !w.wasUltimating && !w.wasSkilling);
}

struct PressCase {
  const char* move;
  bool Player::*press;
  bool Player::*isDisable;
};

class RangedMoveFlowTest : public ContentTest, public ::testing::WithParamInterface<PressCase> {};

// The real controller and templates: a paid ranged move plays its clip and the fighter is back in
// Idle, free, with the opponent unfrozen and the cinematic over.
TEST_P(RangedMoveFlowTest, APressedMoveHandsTheFighterBack) {
  SavedState::SetString("ModeGame", "Offline");
  SavedState::SetString("TypeOffline", "Training");
  SavedState::SetInt("IDMainPlayer", 4);
  engine.LoadSceneNow(content::kGameplayOffline);
  GameManager* gm = GameManager::Instance;
  ASSERT_NE(gm, nullptr);
  for (int i = 0; i < 60 * 10 && gm->statusGame != game::StatusGame::Playing; ++i) engine.RunFrames(1);
  ASSERT_EQ(gm->statusGame, game::StatusGame::Playing);
  Player& p = *gm->player1;
  if (auto* bot = gm->player2->GetComponent<game::AI>()) bot->SetEnabled(false);
  p.UpdateEnergy(p.maxEnergy = 200);
  p.*GetParam().isDisable = false;
  p.*GetParam().press = true;

  bool started = false, back = false;
  for (int i = 0; i < 60 * 6 && !back; ++i) {
    engine.RunFrames(1);
    started |= !p.animator->IsInState(0, "Idle");
    back = started && p.animator->IsInState(0, "Idle") && !p.isUltimating && !p.isSkilling;
  }
  EXPECT_TRUE(started) << GetParam().move << " never played";
  EXPECT_TRUE(back) << GetParam().move << " kept the fighter";
  EXPECT_FALSE(p.animator->GetBool(GetParam().move));
  EXPECT_FALSE(gm->player2->isStopTime);
  EXPECT_FALSE(gm->cameraFollow && gm->cameraFollow->isCinematic);
}

INSTANTIATE_TEST_SUITE_P(Moves, RangedMoveFlowTest,
                         ::testing::Values(PressCase{"Ultimate", &Player::isPressUltimateDown, &Player::isDisableUltimate},
                                           PressCase{"Skill1", &Player::isPressSkillDown, &Player::isDisableSkill},
                                           PressCase{"Fire", &Player::isPressFireDown, &Player::isDisableFire}),
                         [](const auto& info) { return std::string(info.param.move); });

}  // namespace
}  // namespace content_test
