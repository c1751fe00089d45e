// The special moves in the real fight scene and its animator controller: each one played by the user's
// fighter runs through its states and events and hands the fighter back in idle; and two bots fighting
// headless never end up stuck in a special move (a stance that never starts charging, a dash or flash
// that never returns to idle, a frozen opponent, a grab pressed mid-combo that never plays), so both
// keep landing hits and use every close special.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "content/scenes.h"
#include "engine/anim/animator.h"
#include "engine/physics/rigidbody.h"
#include "engine/store/saved_state.h"
#include "game/bot/ai.h"
#include "game/cameras/camera_follow.h"
#include "game/fighter/player.h"
#include "game/match/game_manager.h"
#include "tests/content/content_fixture.h"

namespace content_test {
namespace {

using engine::SavedState;
using game::GameManager;
using game::Player;

constexpr float kFightSeconds = 60.0f;

struct SideLog {
  int lastHp = -1;
  int hitsTakenFirstHalf = 0;
  int hitsTakenSecondHalf = 0;
  bool charged = false;
  bool dashed = false;
  bool poweredUp = false;
  bool flashed = false;
  bool grabbed = false;
};

// A round would end long before the minute is up, so HP is topped up after the hit is counted.
void Watch(Player& p, SideLog& log, bool secondHalf) {
  if (log.lastHp >= 0 && p.hp < log.lastHp) ++(secondHalf ? log.hitsTakenSecondHalf : log.hitsTakenFirstHalf);
  if (p.maxHP > 0 && p.hp < p.maxHP / 2) p.UpdateHP(p.maxHP);
  log.lastHp = p.hp;
  log.charged = log.charged || p.isCharging;
  log.dashed = log.dashed || p.isDasing;
  log.poweredUp = log.poweredUp || p.isPowerUping;
  log.flashed = log.flashed || p.isFlash;
  log.grabbed = log.grabbed || p.isGrabing;
}

TEST_F(ContentTest, TwoBotsKeepFightingThroughTheirSpecials) {
  SavedState::SetString("ModeGame", "Offline");
  SavedState::SetString("TypeOffline", "Campaign");
  SavedState::SetInt("IDMainPlayer", 2);
  SavedState::SetInt("CurrentIDCampaign", 5);
  engine.LoadSceneNow(content::kGameplayOffline);

  SideLog logs[2];
  engine::Ref<GameManager> round;
  const int frames = static_cast<int>(kFightSeconds / engine::Engine::kHeadlessFrame);
  for (int frame = 0; frame < frames; ++frame) {
    GameManager* gm = GameManager::Instance;
    if (gm && round.get() != gm) {
      round = gm;
      for (SideLog& log : logs) log.lastHp = -1;
      // Both at the top level, the one that uses every special.
      for (Player* p : {gm->player1.get(), gm->player2.get()}) {
        if (auto* bot = p ? p->GetComponent<game::AI>() : nullptr) {
          bot->isAutopilot = p == gm->player1.get();
          bot->level = game::AI::Level::Level5;
        }
      }
    }
    if (gm && gm->player1 && gm->player2) {
      const bool secondHalf = frame >= frames / 2;
      Watch(*gm->player1, logs[0], secondHalf);
      Watch(*gm->player2, logs[1], secondHalf);
    }
    engine.RunFrames(1);
  }

  for (int side = 0; side < 2; ++side) {
    const SideLog& other = logs[1 - side];
    EXPECT_GT(other.hitsTakenFirstHalf, 0) << "side " << side << " landed nothing in the first half";
    EXPECT_GT(other.hitsTakenSecondHalf, 0) << "side " << side << " landed nothing in the second half";
    EXPECT_TRUE(logs[side].charged) << "side " << side;
    EXPECT_TRUE(logs[side].dashed) << "side " << side;
    EXPECT_TRUE(logs[side].poweredUp) << "side " << side;
    EXPECT_TRUE(logs[side].flashed) << "side " << side;
    EXPECT_TRUE(logs[side].grabbed) << "side " << side;
  }
}

struct SpecialCase {
  const char* name;
  // Raises the presses for the time into the move; runs every frame.
  std::function<void(Player&, float)> drive;
  // What shows the move's own work got done, watched every frame.
  std::function<bool(const Player&)> worked;
};

std::string StateOf(const Player& p) { return p.animator->currentStateName(); }

const SpecialCase kSpecials[] = {
    {"dash", [](Player& p, float t) { p.isPressDashDown = t == 0.0f; },
     [](const Player& p) { return StateOf(p) == "Attack27" && p.enemyScript->hp < p.enemyScript->maxHP; }},
    {"flash", [](Player& p, float t) { p.isPressFlashDown = t == 0.0f; },
     [](const Player& p) {
       const std::string s = StateOf(p);
       return s == "Attack27" || s == "Attack26" || s == "Attack30";
     }},
    {"charge",
     [](Player& p, float t) {
       if (t == 0.0f) p.UpdateEnergy(30);
       p.isPressChargeDown = t < 1.0f;
       p.isPressChargeUp = t >= 1.0f && t < 1.05f;
     },
     [](const Player& p) { return p.isCharging && p.energy > 60; }},
    {"power-up", [](Player& p, float t) { p.isPressPowerUpDown = t == 0.0f; },
     [](const Player& p) { return p.isPowerUping && p.enemyScript->isStopTime; }},
    {"grab",
     [](Player& p, float t) {
       // Within reach of the enemy first.
       if (t == 0.0f)
         p.rig->SetPosition(p.enemyScript->transform()->position() - engine::Vector3{0.0f, 0.0f, 4.0f});
       p.isPressGrabDown = t > 0.1f && t < 0.15f;
     },
     [](const Player& p) { return p.isGrabing && StateOf(p) == "GrabSuccess"; }},
};

class SpecialMoveTest : public ContentTest, public ::testing::WithParamInterface<SpecialCase> {};

TEST_P(SpecialMoveTest, PlaysThroughTheControllerAndEndsInIdle) {
  SavedState::SetString("TypeOffline", "Training");
  engine.LoadSceneNow(content::kGameplayOffline);
  Seconds(3.0f);  // the count-in
  GameManager* gm = GameManager::Instance;
  ASSERT_EQ(gm->statusGame, game::StatusGame::Playing);
  Player& user = *gm->player1;
  for (Player* p : {gm->player1.get(), gm->player2.get()})
    if (auto* bot = p->GetComponent<game::AI>()) bot->isTest = true;
  user.isDisableDash = user.isDisableFlash = user.isDisablePowerUp = false;

  bool worked = false;
  for (float t = 0.0f; t < 4.0f; t += engine::Engine::kHeadlessFrame) {
    GetParam().drive(user, t);
    engine.RunFrames(1);
    worked = worked || GetParam().worked(user);
  }
  EXPECT_TRUE(worked);
  EXPECT_EQ(StateOf(user), "Idle");
  EXPECT_TRUE(user.isCanControlMove);
  EXPECT_FALSE(user.isDash || user.isFlash || user.isCharging || user.isPowerUping || user.isGrab ||
               user.isGrabing);
  EXPECT_TRUE(user.skinGO->activeSelf());
  EXPECT_FALSE(gm->cameraFollow->isCinematic);
  EXPECT_FALSE(gm->player2->isStopTime);
}

INSTANTIATE_TEST_SUITE_P(Specials, SpecialMoveTest, ::testing::ValuesIn(kSpecials), [](const auto& info) {
  std::string name = info.param.name;
  std::erase(name, '-');
  return name;
});

}  // namespace
}  // namespace content_test
