// Two bots fighting headless in the real fight scene: neither may end up stuck in a special move (a
// stance that never starts charging, a dash or flash that never returns to idle, a frozen opponent, a
// grab pressed mid-combo that never plays), so both keep landing hits and use every close special.
#include <gtest/gtest.h>

#include "content/scenes.h"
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

}  // namespace
}  // namespace content_test
