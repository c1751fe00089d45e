// A whole match played headless by two bots: the hits, guards, stuns, flashes and explosions of every
// round have all removed themselves by the time the round's banner gives way, so no round leaves more
// effects behind than the first, and the first leaves none.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "content/fight_templates.h"
#include "content/scenes.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/store/saved_state.h"
#include "game/bot/ai.h"
#include "game/fighter/player.h"
#include "game/match/game_manager.h"
#include "tests/content/content_fixture.h"

namespace content_test {
namespace {

using engine::SavedState;
using game::GameManager;

constexpr int kMaxFrames = 60 * 60 * 15;  // far more than a match of bots takes

// Copies keep their template's name.
std::set<std::string> EffectNames() {
  const content::EffectTemplates& fx = content::GetFightTemplates().effects;
  std::set<std::string> names;
  for (const auto& t : {fx.hitNormal, fx.hitStun, fx.flash, fx.guard, fx.explosion, fx.impact, fx.beamHit})
    names.insert(t->name);
  for (const game::Player::projectile& bomb : fx.bombs) names.insert(bomb.muzzleflare->name);
  return names;
}

int EffectsInScene(const std::set<std::string>& names) {
  int n = 0;
  for (const engine::GameObject* go : engine::World::Current().Objects(true)) n += names.count(go->name) ? 1 : 0;
  return n;
}

TEST_F(ContentTest, NoRoundOfALongMatchLeavesEffectsBehind) {
  SavedState::SetString("ModeGame", "Offline");
  SavedState::SetString("TypeOffline", "Campaign");
  SavedState::SetInt("IDMainPlayer", 7);
  SavedState::SetInt("CurrentIDCampaign", 3);
  engine.LoadSceneNow(content::kGameplayOffline);
  const std::set<std::string> names = EffectNames();

  std::vector<int> leftAtRoundEnd;  // effects in the scene on the last frame of each round
  engine::Ref<GameManager> round;   // reads null once its scene is gone
  bool ending = false, over = false;
  int lastSeen = 0;
  for (int frame = 0; frame < kMaxFrames && !over; ++frame) {
    GameManager* gm = GameManager::Instance;
    if (ending && round.get() != gm) {
      leftAtRoundEnd.push_back(lastSeen);
      ending = false;
    }
    if (gm && round.get() != gm) {
      round = gm;
      // Each round is a new scene: the user's fighter gets its autopilot before its first frame.
      if (auto* autopilot = gm->player1 ? gm->player1->GetComponent<game::AI>() : nullptr) {
        autopilot->isAutopilot = true;
        autopilot->level = game::AI::Level::Level5;
      }
    }
    if (gm && gm->statusGame == game::StatusGame::End) {
      ending = true;
      lastSeen = EffectsInScene(names);
    }
    if (gm && (gm->winUI->activeSelf() || gm->loseUI->activeSelf())) {
      leftAtRoundEnd.push_back(EffectsInScene(names));
      over = true;
    }
    engine.RunFrames(1);
  }

  ASSERT_TRUE(over) << "the match did not end within " << kMaxFrames << " frames";
  ASSERT_GE(leftAtRoundEnd.size(), 2u);
  EXPECT_EQ(leftAtRoundEnd.front(), 0);
  for (size_t r = 1; r < leftAtRoundEnd.size(); ++r)
    EXPECT_LE(leftAtRoundEnd[r], leftAtRoundEnd.front()) << "round " << r + 1;
}

}  // namespace
}  // namespace content_test
